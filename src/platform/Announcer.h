#pragma once

#include <QWidget>

namespace vorsinta {

// Tells a screen reader a short text, once, without showing anything.
//
// An invisible widget of the accessible role Notification whose accessible name is the text:
// Announce hides it, puts the new text in and shows it again, and a screen reader speaks a
// notification when it is shown (Orca 43 with Qt 6.4 does; it ignores a label whose text
// changes). On Qt 6.8 and later the accessibility announcement event says the same directly.
//
// The widget takes no room and no focus; give it a parent among the page's widgets, visible
// or not.
class TAnnouncer : public QWidget {
    Q_OBJECT

public:
    explicit TAnnouncer(QWidget* parent);

    void Announce(const QString& text);

    // Puts the accessible role Notification in force for every TAnnouncer; done by the first
    // one's constructor.
    static void InstallAccessibleRole();
};

} // namespace vorsinta
