#pragma once

#include <memory>

class QApplication;

namespace vorsinta {

class TPages;

// What the program does before its message loop: the application's title, Qt's own Russian
// texts, the store's copy messages as message boxes, and every page, created and linked.
// The introduction page is then to be shown.
std::unique_ptr<TPages> StartUp(QApplication& app);

// The same with only the introduction page created; the other pages follow as soon as it has
// been painted, before the user can leave it (TPages::BuildOtherPagesAfterFirstPaint). The
// program's own start-up, so that its first window does not wait for the others.
std::unique_ptr<TPages> StartUpIntroductionFirst(QApplication& app);

} // namespace vorsinta
