#pragma once
// Mouse editing of the current board in the four edit modes, the brush
// commands, and the mode text they show. Works on cells through the document
// and draws through a CellPainter, so every gesture runs without a window.

#include "board/BoardCell.h"
#include "board/CellPainter.h"
#include "board/Dish.h"
#include "edit/Brush.h"
#include "edit/EditMode.h"
#include "edit/LineAction.h"
#include "edit/PresetId.h"

#include <string>

class GLDoc;

class EditController {
public:
    EditController(GLDoc& doc, CellPainter& painter);

    // Mouse messages; m is the board cell under the mouse (point to cell
    // already applied), which may lie off the board.
    void OnLButtonDown(BoardCell m);
    void OnRButtonDown(BoardCell m);
    void OnMouseMove(BoardCell m, bool leftHeld, bool rightHeld);
    void OnLButtonUp(BoardCell m);
    void OnRButtonUp(BoardCell m);

    void SetEditMode(EditMode mode);

    // Brush commands.
    void OnFlipHoriz();
    void OnFlipVert();
    void OnRotate();
    void OnStore();
    void OnRecall();
    void OnPreset(PresetId preset);
    // Makes brush the current brush and switches to Brush Edit, as Recall
    // does with the stored one (Paste Brush).
    void OnPasteBrush(const Brush& brush);

    EditMode GetEditMode() const { return m_editMode; }
    bool IsBrushStored() const { return m_brushStored; }
    const Brush& GetBrush() const { return m_brush; }
    BoardCell CellA() const { return m_cellA; }
    BoardCell CellB() const { return m_cellB; }

    // What the mode pane shows: the edit mode's name, or another text (the
    // benchmark's result) until the mode is next set.
    const std::string& ModeText() const { return m_modeText; }
    void SetModeText(const std::string& text) { m_modeText = text; }

private:
    // Implementation details belong to the .cpp; declared here as needed.
    // The dish of the board being edited, and whether c lies on that board.
    const Dish& Board() const;
    bool OnBoard(BoardCell c) const;
    void WalkLine(BoardCell from, BoardCell to, LineAction action);
    // The rectangle's outline from corner a to corner b.
    void WalkRectangle(BoardCell a, BoardCell b, LineAction action);
    void RestoreBrushArea();
    void DrawBrushImage();
    // False, doing nothing, when m lies off the board; otherwise the undo
    // snapshot (only while stopped) and the tick back to 0.
    bool PressPrologue(BoardCell m);
    void DrawFromBoard(int x, int y);
    void OnButtonDown(BoardCell m, bool left);
    void OnButtonUp(BoardCell m, bool left);
    void PaintWithBrush(bool left);
    void DefineBrush(bool cut);
    void LineMove(BoardCell m);
    // Keeps the brush's bottom-right cell A at least (width, height) and
    // puts B on the brush's top-left cell.
    void PlaceBrush();

    GLDoc& m_doc;
    CellPainter& m_painter;
    BoardCell m_cellA{1, 1};
    BoardCell m_cellB{1, 1};
    EditMode m_editMode = kFreehand;
    bool m_brushStored = false;  // the brush memory holds a brush
    Brush m_brush;
    Brush m_brushMemory;
    bool m_lineValid = false;  // A and B form a pair that a line walk connects
    std::string m_modeText;
};
