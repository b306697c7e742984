/*
 * Builds the exceptions' messages and keeps the offending text or path beside them.
 */
#include "common/errors.h"

#include "lang/platform_texts.h"

// The base is initialised before the member, so the message reads the text before it is moved
// away.
ConversionError::ConversionError(std::string text)
    : std::runtime_error(platform_texts::NotAnInteger(text)), text_(std::move(text)) {}

FileError::FileError(const std::string& message, std::string path)
    : std::runtime_error(message), path_(std::move(path)) {}
