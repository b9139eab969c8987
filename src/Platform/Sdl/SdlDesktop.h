#pragma once

#include "Platform/Device/Desktop.h"

namespace platform {

/// The real desktop, for as long as this object lives.
class SdlDesktop : public Desktop {
public:
    SdlDesktop() { setDesktop(this); }
    ~SdlDesktop() override { setDesktop(nullptr); }

    std::string clipboard() const override;
    void setClipboard(const std::string& text) override;
    bool openLink(const std::string& address) override;
    void setKeepScreenOn(bool keepOn) override;
    float batteryLevel() const override;
    bool hasKeyboard() const override { return true; }
};

}  // namespace platform
