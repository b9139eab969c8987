#pragma once

#include <string>
#include <vector>

#include "Interface/PanelLayer.h"
#include "Platform/Widgets/EditBox.h"

/// A panel with a title, labelled edit boxes, a line for messages, a cancel button and an action button, which Enter
/// presses from a box. Tab and the arrows go from box to box and on to the buttons. Whoever opens it counts it as a
/// tip, and it uncounts itself as it closes.
class FormLayer : public PanelLayer {
public:
    bool onKey(const platform::KeyEvent& event) override;

protected:
    static constexpr int kCancel = 0;
    static constexpr int kAction = 1;

    struct Field {
        enum Kind { kText, kPassword, kEmail };

        const char* label;
        const char* placeholder;
        int longest;
        Kind kind = kText;
    };
    struct Row {
        std::shared_ptr<platform::Label> label;
        std::shared_ptr<platform::EditBox> box;
    };

    /// The panel is as high as its rows need, and at least `leastHeight`.
    FormLayer(const std::string& title, const std::vector<Field>& fields, const std::string& action,
              float leastHeight = 0);

    /// What is wrong with an e-mail address; empty when nothing is.
    static std::string emailFault(const std::string& address);

    std::string textOf(int row) const { return m_rows.at(row).box->text(); }
    /// Puts the message in place of the rows, or back on its line above the title.
    void centreMessage(bool centred);
    /// Retitles and enables the action button. `alone`, it stands in the middle and cancel is hidden.
    void offerAction(const std::string& title, bool alone);
    void close();
    /// The boxes as they stand, and then the buttons.
    std::vector<platform::FocusStop> focusStops() override;

    std::vector<Row> m_rows;
    std::shared_ptr<platform::Label> m_message;

private:
    void addRow(const Field& field, float y);

    platform::Vec2 m_actionCentre;
};
