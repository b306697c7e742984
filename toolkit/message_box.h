// The modal message box with an OK button, and the standard error report.
// Both go through one seam so that tests can answer them without a dialog.
#pragma once

#include <functional>
#include <string>

class QWidget;

enum class BoxKind { Message, Error };

using MessageBoxSeam = std::function<void(BoxKind, const std::string& text)>;

// Shows a modal message box (OK button) and returns when it is closed.
void ShowMessage(QWidget* parent, const std::string& text);
// The application's standard report of an unhandled error.
void ShowErrorReport(QWidget* parent, const std::string& text);

// Replaces the real boxes; returns the previous seam (empty = real boxes).
MessageBoxSeam SetMessageBoxSeam(MessageBoxSeam seam);
