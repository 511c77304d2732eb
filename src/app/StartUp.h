#pragma once

#include <memory>

class QApplication;

namespace vorsinta {

class TPages;

// What the program does before its message loop: the application's title, Qt's own Russian
// texts, the store's copy messages as message boxes, and every page, created and linked.
// The introduction page is then to be shown.
std::unique_ptr<TPages> StartUp(QApplication& app);

} // namespace vorsinta
