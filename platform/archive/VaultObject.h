// VaultObject: the persistence base of every record the host stores in an
// archive. A record writes itself to a storing archive and reads itself back
// from a loading one; Serialize returns whether the archive is still good.
#pragma once

class CArchiveS;

class VaultObject {
public:
    VaultObject() = default;
    VaultObject(const VaultObject&) = default;
    VaultObject& operator=(const VaultObject&) = default;
    virtual ~VaultObject();

    // The record's class name, as the host knows it.
    virtual const char* GetClassName() const = 0;

    // Stores into or loads from ar, by the archive's direction. A failed load
    // leaves the record unchanged and the reason in ar.GetError().
    virtual bool Serialize(CArchiveS& ar) = 0;
};
