#pragma once
// The style of the menus: the application's own, except that a greyed item
// can be pointed at and highlighted like the others, so that Qt shows its
// prompt in the message pane too.

#include <QProxyStyle>

class MenuStyle : public QProxyStyle {
    Q_OBJECT
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_Menu_AllowActiveAndDisabled) return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};
