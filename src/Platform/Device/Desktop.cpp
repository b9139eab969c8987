/*
 * Keeps a pointer to the installed desktop and answers with a static windowless one while it is
 * null.
 */
#include "Platform/Device/Desktop.h"

#include "Platform/Scene/Font.h"
#include "Platform/Widgets/Toast.h"

namespace platform {
namespace {

Desktop* g_replacement = nullptr;

}  // namespace

void Desktop::showToast(const std::string& text, float seconds) {
    presentToast(text, seconds);
}

float Desktop::fontDescent(float size) const {
    return (kLinePitch - kLineAscent) * size;
}

Desktop& desktop() {
    static Desktop windowless;
    return g_replacement != nullptr ? *g_replacement : windowless;
}

void setDesktop(Desktop* replacement) {
    // Only the pointer is kept, so the object must live until it is replaced.
    g_replacement = replacement;
}

}  // namespace platform
