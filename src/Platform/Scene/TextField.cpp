/*
 * The field keeps no focus flag of its own: its methods ask or tell the director's input router,
 * and blur() leaves another field's focus alone.
 */
#include "Platform/Scene/TextField.h"

#include "Platform/Scene/Director.h"
#include "Platform/Scene/InputRouter.h"

namespace platform {

void TextField::focus() {
    Director::instance().input().setFocus(std::static_pointer_cast<TextField>(shared_from_this()));
}

void TextField::blur() {
    if (hasFocus()) Director::instance().input().setFocus(nullptr);
}

bool TextField::hasFocus() const {
    return Director::instance().input().hasFocus(*this);
}

}  // namespace platform
