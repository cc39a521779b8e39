// The files of W (FICHIER DE ... [ENTETE (...)] BUFFER B).
//
// A file is a sequence of records of one size; record i (from 1) starts at
// byte (i - 1) x size. The records are laid out byte for byte as the
// translated Pascal writes them (32-bit little-endian ENTIER, one byte per
// BOOLEEN and CAR, 256 bytes per CHAINE: its length then 255 bytes, fields
// aligned as Free Pascal aligns a record), so that both read each other's
// files. The header is kept in a companion file, the same name followed by
// ".ent", rewritten at each AFF_ENTETE: it survives closing and reopening.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "heap.h"

namespace executer {

// The byte layout of a value of a type stored in a file.
struct Layout {
    std::size_t size = 0;
    std::size_t alignment = 1;
};

// Whether values of this type can be stored in a file: scalars, static
// arrays of them, and structures of both.
bool storableInFile(const Type& type);
Layout layoutOf(const Type& type);
// The bytes of a record whose fields are `values` (one per field of `fields`).
// A value never given is written as zeros (0, FALSE, the empty string).
void encodeFields(const std::vector<const Type*>& fields, const Value* values,
                  std::vector<unsigned char>& bytes);
// Encodes the value of a FICHIER's buffer (scalar, array or structure).
std::vector<unsigned char> encodeRecord(const Type& type, const Value& value);
// Decodes a record into the buffer: a scalar replaces its value, an array or
// a structure is filled in place (its array fields too).
void decodeRecord(Heap& heap, const Type& type, const unsigned char* bytes, Value& buffer);
// Decodes field `field` of a record whose fields are `fields`.
Value decodeField(const std::vector<const Type*>& fields, std::size_t field,
                  const unsigned char* bytes);

// The open files of one run. A FICHIER variable holds the number of its entry.
class FileTable {
public:
    static constexpr int kMaxOpen = 200;

    FileTable(std::filesystem::path folder, Heap& heap) : folder_(std::move(folder)), heap_(heap) {}
    ~FileTable();
    FileTable(const FileTable&) = delete;
    FileTable& operator=(const FileTable&) = delete;

    // OUVRIR(F, name, mode): 'N' (or 'n') creates a new empty file, 'A' (or
    // 'a') opens one that exists. A relative name is taken in the folder given
    // at construction. Returns the handle.
    std::int32_t open(const Type& fileType, const std::string& name, const std::string& mode);
    void close(std::int32_t handle);

    void readNext(std::int32_t handle, Value& buffer);                      // LIRESEQ
    void readAt(std::int32_t handle, std::int32_t number, Value& buffer);   // LIREDIR
    // The writes give the number of the record written (from 1).
    std::int64_t writeNext(std::int32_t handle, const Value& buffer);               // ECRIRESEQ
    std::int64_t writeAt(std::int32_t handle, std::int32_t number, const Value& buffer); // ECRIREDIR
    std::int64_t append(std::int32_t handle, const Value& buffer);                  // RAJOUTER
    bool atEnd(std::int32_t handle);                                         // FINFICH
    std::int32_t nextBlock(std::int32_t handle);                             // ALLOC_BLOC
    Value header(std::int32_t handle, std::size_t field);                    // ENTETE(F, i), from 1
    void setHeader(std::int32_t handle, std::size_t field, const Value& v);  // AFF_ENTETE

    // Refuses names that leave the folder (absolute, or with ".."): for runs
    // that must touch nothing else, such as the fuzzing of the interpreter.
    void confine() { confined_ = true; }

    // The path a name given to OUVRIR designates.
    std::filesystem::path pathOf(const std::string& name) const;
    // The name of the file a handle designates ("" when not open).
    std::string nameOf(std::int32_t handle) const;

private:
    struct Open {
        int fd = -1;
        std::string name;
        std::filesystem::path companion; // header file, when the type has a header
        const Type* type = nullptr;
        std::int64_t position = 0;
        std::size_t recordSize = 0;
    };
    Open& get(std::int32_t handle);
    std::int64_t sizeOf(const Open& f) const;
    void readRecord(Open& f, std::int64_t at, Value& buffer, const std::string& failure);
    std::int64_t writeRecord(Open& f, std::int64_t at, const Value& buffer);
    std::vector<unsigned char> readHeader(const Open& f) const;
    void writeHeader(const Open& f, const std::vector<unsigned char>& bytes) const;

    std::filesystem::path folder_;
    Heap& heap_;
    bool confined_ = false;
    std::vector<Open> files_;
};

} // namespace executer
