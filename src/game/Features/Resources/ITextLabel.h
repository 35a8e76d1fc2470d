#pragma once

#include <string>

namespace Quillon {

// The text of a label on the same scene object as a resource widget. Implemented by the
// interface's text label behaviour; widgets find it with GetComponent<ITextLabel>().
class ITextLabel {
public:
    virtual const std::string& text() const = 0;
    virtual void text(const std::string& value) = 0;

protected:
    ~ITextLabel() = default;
};

} // namespace Quillon
