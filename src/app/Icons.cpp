#include "app/Icons.h"

#include "app/CommandTable.h"
#include "commands/CommandIds.h"
#include "edit/Presets.h"

#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The colours of the board, as the preset pictures use them.
const QColor kBoard(0x1b, 0x1f, 0x24);
const QColor kDeadCell(0x2c, 0x33, 0x3b);
const QColor kLiveCell(0x4c, 0xd9, 0x64);

constexpr int kSizes[] = {16, 24, 32, 48};

// ---- preset pictures -----------------------------------------------------

// Live cells given as rows of 'X' and '.', drawn on a dark board, square
// cells with a one-pixel gap where they are large enough.
QPixmap RenderCells(const std::vector<std::string>& rows, int width, int size) {
    const int height = static_cast<int>(rows.size());
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    const int cells = std::max(width, height);
    const int margin = size >= 24 ? 2 : 1;
    const int pitch = std::max(1, (size - 2 * margin) / cells);
    const int gap = pitch >= 4 ? 1 : 0;
    const int w = pitch * width;
    const int h = pitch * height;
    const int left = (size - w) / 2;
    const int top = (size - h) / 2;
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(kBoard);
    const qreal pad = margin;
    p.drawRoundedRect(QRectF(left - pad, top - pad, w + 2 * pad, h + 2 * pad), 1.5, 1.5);
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool live = rows[y][x] == 'X';
            if (!live && gap == 0) continue;
            p.fillRect(left + x * pitch, top + y * pitch, pitch - gap, pitch - gap, live ? kLiveCell : kDeadCell);
        }
    }
    return pm;
}

// The preset's own pattern. The glider guns are far wider than a button:
// their middle sixteen columns (the shuttle and the block it bounces on) are
// shown.
QIcon PresetIcon(PresetId preset) {
    const PresetPicture& pic = GetPresetPicture(preset);
    constexpr int kShown = 16;
    const int width = std::min(pic.width, kShown);
    const int from = (pic.width - width) / 2;
    std::vector<std::string> rows;
    for (int y = 0; y < pic.height; ++y) rows.emplace_back(pic.rows[y] + from, width);
    QIcon icon;
    for (int s : kSizes) icon.addPixmap(RenderCells(rows, width, s));
    return icon;
}

// ---- pictures of the other buttons ---------------------------------------

struct Picture {
    int id;
    const char* name;  // the picture's file in the resources, without ".svg"
    bool themed;       // the name is also the icon theme's standard name
};

const Picture kPictures[] = {
    {ID_FILE_NEW, "document-new", true},
    {ID_FILE_OPEN, "document-open", true},
    {ID_FILE_SAVE, "document-save", true},
    {ID_MODE_FREEHAND, "mode-freehand", false},
    {ID_MODE_LINE, "mode-line", false},
    {ID_MODE_BRUSH, "mode-brush", false},
    {ID_EDIT_UNDO, "edit-undo", true},
    {ID_EVOLVE_STOP, "media-playback-stop", true},
    {ID_EVOLVE_GO, "media-playback-start", true},
    {ID_EVOLVE_SLOW, "evolve-slow", false},
    {ID_EVOLVE_STEP, "evolve-step", false},
    {ID_BRUSH_STORE, "brush-store", false},
    {ID_BRUSH_RECALL, "brush-recall", false},
    {ID_BRUSH_ROTATE, "brush-rotate", false},
    {ID_VIEW_ZOOM_OUT, "zoom-out", true},
    {ID_VIEW_ZOOM_IN, "zoom-in", true},
};

const Picture* FindPicture(int id) {
    for (const Picture& p : kPictures)
        if (p.id == id) return &p;
    return nullptr;
}

QIcon ResourceIcon(const char* name) {
    return QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(name)));
}

}  // namespace

QIcon AppIcon() {
    // The same picture as the desktop icon, which a theme may restyle.
    return QIcon::fromTheme(QStringLiteral("petrisso"), ResourceIcon("petrisso"));
}

QIcon BuiltInToolbarIcon(int commandId) {
    const PresetId preset = PresetFromCommand(commandId);
    if (preset != kPresetCount) return PresetIcon(preset);
    const Picture* pic = FindPicture(commandId);
    return pic ? ResourceIcon(pic->name) : QIcon();
}

QIcon ToolbarIcon(int commandId) {
    const Picture* pic = FindPicture(commandId);
    if (pic && pic->themed) return QIcon::fromTheme(QLatin1String(pic->name), ResourceIcon(pic->name));
    return BuiltInToolbarIcon(commandId);
}
