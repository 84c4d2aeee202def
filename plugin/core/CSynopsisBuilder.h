// What the data object needs of the synopsis subsystem above it: a writer
// of the synopsis file (CSynopsisDisplay, made by class name,
// CreateByName.h) and the name of the file it wrote.
#pragma once

#include <string>

class CLumoraM48Method;

class CSynopsisBuilder {
public:
    virtual ~CSynopsisBuilder() = default;

    // Writes the synopsis of the method for the document at path; true when
    // the file was written whole. A failure has been shown to the person.
    virtual bool Build(const std::string& path, const CLumoraM48Method& method) = 0;
    // The name of the last file written.
    virtual const std::string& GetFileName() const = 0;
};
