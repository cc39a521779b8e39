/*
 * Stores typed values as fixed-size byte records and runs the table of open files that hold them.
 * The first half derives sizes and offsets from a Type, then encodes values into bytes or decodes
 * them; both directions must use the same layout, or existing files become unreadable. FileTable
 * hands out handles, finds each file through get(), and moves whole records at a position it keeps
 * itself. Header fields live apart, in a companion file that is read and rewritten whole. Failures
 * are thrown as RunError.
 */
#include "files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "run_error.h"

namespace executer {

namespace {

// Rounds up to a multiple of the alignment: 5 with alignment 4 gives 8 / 4 * 4 = 8, and 8 stays 8.
std::size_t aligned(std::size_t at, std::size_t alignment) {
    return (at + alignment - 1) / alignment * alignment;
}

// Places each field at the next multiple of its own alignment, then rounds the total up to the
// largest one. Char, Int, Bool land at 0, 4 and 8, and the size goes from 9 to 12. Offsets are
// appended, so the caller passes an empty vector, or null when only the size matters.
Layout recordLayout(const std::vector<const Type*>& fields, std::vector<std::size_t>* offsets) {
    Layout l;
    std::size_t at = 0;
    for (const Type* f : fields) {
        const Layout fl = layoutOf(*f);
        at = aligned(at, fl.alignment);
        if (offsets) offsets->push_back(at);
        at += fl.size;
        l.alignment = std::max(l.alignment, fl.alignment);
    }
    l.size = aligned(at, l.alignment);
    return l;
}

// A value whose tag does not match the type is written as zero instead of being refused, except
// that a Char is accepted for a string.
void putScalar(const Type& type, const Value& v, unsigned char* out) {
    switch (type.kind) {
    case TypeKind::Int: {
        const auto u = static_cast<std::uint32_t>(v.tag() == Value::Tag::Int ? v.asInt() : 0);
        // The low byte goes first whatever the machine: 258 is stored as 2, 1, 0, 0.
        for (int k = 0; k < 4; ++k) out[k] = static_cast<unsigned char>(u >> (8 * k));
        return;
    }
    case TypeKind::Bool: out[0] = v.tag() == Value::Tag::Bool && v.asBool() ? 1 : 0; return;
    case TypeKind::Char: out[0] = v.tag() == Value::Tag::Char ? v.asChar() : 0; return;
    case TypeKind::Str: {
        // A string takes one length byte and room for 255 characters. Clearing it all first makes
        // the bytes after the text the same for equal strings.
        std::memset(out, 0, 256);
        if (v.tag() != Value::Tag::Str && v.tag() != Value::Tag::Char) return;
        const Str s = v.asStr();
        out[0] = static_cast<unsigned char>(s.size());
        if (!s.empty()) std::memcpy(out + 1, s.view().data(), s.size());
        return;
    }
    default: return;
    }
}

Value getScalar(const Type& type, const unsigned char* in) {
    switch (type.kind) {
    case TypeKind::Int: {
        std::uint32_t u = 0;
        for (int k = 0; k < 4; ++k) u |= static_cast<std::uint32_t>(in[k]) << (8 * k);
        return Value::fromInt(static_cast<std::int32_t>(u));
    }
    case TypeKind::Bool: return Value::fromBool(in[0] != 0);
    case TypeKind::Char: return Value::fromChar(in[0]);
    case TypeKind::Str:
        // The length byte is at most 255, so the view cannot pass the end of the 256-byte slot.
        return Value::fromString(std::string_view(reinterpret_cast<const char*>(in + 1), in[0]));
    default: return Value();
    }
}

// Walks arrays and structures down to their scalars. A missing or freed object does not stop the
// write: its slots are encoded from Value(), and the record keeps its size and offsets.
void putValue(const Type& type, const Value& v, unsigned char* out) {
    if (type.isScalar()) return putScalar(type, v, out);
    const Object* o = v.tag() == Value::Tag::Ref ? v.asObject() : nullptr;
    if (o && o->freed()) o = nullptr;
    if (type.kind == TypeKind::Array) {
        const std::size_t step = layoutOf(*type.element).size;
        for (std::int64_t i = 0; i < type.elementCount; ++i)
            putValue(*type.element, o ? o->at(static_cast<std::uint32_t>(i)) : Value(), out + i * step);
        return;
    }
    std::vector<std::size_t> offsets;
    recordLayout(type.fields, &offsets);
    for (std::size_t i = 0; i < type.fields.size(); ++i)
        putValue(*type.fields[i], o ? o->at(static_cast<std::uint32_t>(i)) : Value(), out + offsets[i]);
}

// Decodes into the existing object `o` (an array or a structure), slot by slot.
void getInto(Heap& heap, Object& o, const Type& type, const unsigned char* in) {
    // Unlike a write, which tolerates a freed object, a read needs somewhere to put its values.
    if (o.freed()) throw RunError("Lecture d'un fichier dans un tampon qui a été libéré");
    if (type.kind == TypeKind::Array) {
        const std::size_t step = layoutOf(*type.element).size;
        // Elements are decoded as scalars without recursion, which relies on the rule of
        // storableInFile() that arrays hold nothing else.
        for (std::int64_t i = 0; i < type.elementCount; ++i)
            heap.set(o, static_cast<std::uint32_t>(i), getScalar(*type.element, in + i * step));
        return;
    }
    std::vector<std::size_t> offsets;
    recordLayout(type.fields, &offsets);
    for (std::size_t i = 0; i < type.fields.size(); ++i) {
        const auto slot = static_cast<std::uint32_t>(i);
        if (type.fields[i]->isScalar()) {
            heap.set(o, slot, getScalar(*type.fields[i], in + offsets[i]));
            continue;
        }
        // The array already in the slot is filled in place rather than replaced, so other
        // references to it see the new contents.
        Object* field = o.at(slot).tag() == Value::Tag::Ref ? o.at(slot).asObject() : nullptr;
        if (!field) throw RunError("Lecture d'un fichier dans un tampon dont un champ tableau manque");
        getInto(heap, *field, *type.fields[i], in + offsets[i]);
    }
}

[[noreturn]] void fileFault(const std::string& what, const std::string& name) {
    throw RunError("Erreur de fichier : " + what + " : " + name);
}

} // namespace

// Accepts scalars, fixed-size arrays of scalars, and structures made of those two. A structure
// inside a structure or a dynamic array is refused.
bool storableInFile(const Type& type) {
    if (type.isScalar()) return true;
    if (type.kind == TypeKind::Array) return !type.dynamic && type.element->isScalar();
    if (type.kind == TypeKind::Struct) {
        for (const Type* f : type.fields)
            if (!f->isScalar() && !(f->kind == TypeKind::Array && storableInFile(*f))) return false;
        return true;
    }
    return false;
}

Layout layoutOf(const Type& type) {
    switch (type.kind) {
    case TypeKind::Int: return {4, 4};
    case TypeKind::Bool:
    case TypeKind::Char: return {1, 1};
    case TypeKind::Str: return {256, 1};
    case TypeKind::Array: {
        const Layout e = layoutOf(*type.element);
        // Elements follow each other without padding: three Int take 12 bytes, aligned on 4.
        return {e.size * static_cast<std::size_t>(type.elementCount), e.alignment};
    }
    case TypeKind::Struct: return recordLayout(type.fields, nullptr);
    // Other kinds take no room; their alignment is 1 because aligned() divides by it.
    default: return {0, 1};
    }
}

// `values` must hold one entry per field. Earlier contents of `bytes` are discarded, and the gaps
// between fields are left at zero.
void encodeFields(const std::vector<const Type*>& fields, const Value* values,
                  std::vector<unsigned char>& bytes) {
    std::vector<std::size_t> offsets;
    bytes.assign(recordLayout(fields, &offsets).size, 0);
    for (std::size_t i = 0; i < fields.size(); ++i)
        putValue(*fields[i], values[i], bytes.data() + offsets[i]);
}

std::vector<unsigned char> encodeRecord(const Type& type, const Value& value) {
    std::vector<unsigned char> bytes(layoutOf(type).size, 0);
    putValue(type, value, bytes.data());
    return bytes;
}

// A scalar replaces the buffer's value. For an array or a structure the buffer must already refer
// to an object, which is filled in place.
void decodeRecord(Heap& heap, const Type& type, const unsigned char* bytes, Value& buffer) {
    if (type.isScalar()) {
        buffer = getScalar(type, bytes);
        return;
    }
    Object* o = buffer.tag() == Value::Tag::Ref ? buffer.asObject() : nullptr;
    if (!o) throw RunError("Lecture d'un fichier dans un tampon qui ne désigne rien");
    getInto(heap, *o, type, bytes);
}

// `field` counts from 0 here, while FileTable::header() counts from 1.
Value decodeField(const std::vector<const Type*>& fields, std::size_t field,
                  const unsigned char* bytes) {
    std::vector<std::size_t> offsets;
    recordLayout(fields, &offsets);
    return getScalar(*fields[field], bytes + offsets[field]);
}

// ---- FileTable ---------------------------------------------------------------

FileTable::~FileTable() {
    for (Open& f : files_)
        if (f.fd >= 0) ::close(f.fd);
}

std::filesystem::path FileTable::pathOf(const std::string& name) const {
    std::filesystem::path p(name);
    return p.is_absolute() ? p : folder_ / p;
}

// A closed file still has its name here until its slot is reused; an unknown handle gives an empty
// name.
std::string FileTable::nameOf(std::int32_t handle) const {
    if (handle < 1 || handle > static_cast<std::int32_t>(files_.size())) return {};
    return files_[static_cast<std::size_t>(handle - 1)].name;
}

// Refuses handles outside the table as well as closed ones, whose slot remains with fd at -1.
FileTable::Open& FileTable::get(std::int32_t handle) {
    if (handle < 1 || handle > static_cast<std::int32_t>(files_.size()) ||
        files_[static_cast<std::size_t>(handle - 1)].fd < 0)
        throw RunError("Erreur de fichier : le fichier n'est pas ouvert (OUVRIR manque, ou FERMER "
                       "a déjà été fait)");
    return files_[static_cast<std::size_t>(handle - 1)];
}

// Mode N creates the file or empties an existing one; mode A needs it to exist and keeps its
// contents. Both allow reading and writing, starting at the first record.
std::int32_t FileTable::open(const Type& fileType, const std::string& name, const std::string& mode) {
    const bool create = mode == "N" || mode == "n";
    if (!create && mode != "A" && mode != "a")
        fileFault("mode d'ouverture inconnu (N ou A attendu) : " + mode, name);
    if (name.empty()) fileFault("nom de fichier vide", "''");
    // When confined, only a plain name within the folder passes: one slash or two dots in a row,
    // wherever they stand, are enough to refuse it.
    if (confined_ && (std::filesystem::path(name).is_absolute() || name.find("..") != std::string::npos ||
                      name.find('/') != std::string::npos))
        fileFault("nom de fichier hors du dossier de travail", name);
    const std::filesystem::path path = pathOf(name);
    int openFiles = 0;
    // Closed slots stay in files_, so its size would count too many; each comparison adds 0 or 1.
    for (const Open& f : files_) openFiles += f.fd >= 0;
    if (openFiles >= kMaxOpen) fileFault("trop de fichiers ouverts", name);

    const int flags = O_RDWR | O_CLOEXEC | (create ? O_CREAT | O_TRUNC : 0);
    const int fd = ::open(path.c_str(), flags, 0644);
    if (fd < 0) {
        // errno is read before any other system call can change it.
        if (!create && errno == ENOENT) fileFault("fichier introuvable", name);
        fileFault(create ? "création impossible" : "ouverture impossible", name);
    }
    struct stat st {};
    // The test is made on the open descriptor, not on the path, so it bears on the very file that
    // will be used. It turns away devices and pipes, where record offsets make no sense.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        fileFault("ce n'est pas un fichier ordinaire", name);
    }
    Open f;
    f.fd = fd;
    f.name = name;
    f.type = &fileType;
    // At least 1, because file offsets and sizes are divided by it later.
    f.recordSize = std::max<std::size_t>(1, layoutOf(*fileType.element).size);
    if (!fileType.fields.empty()) {
        f.companion = path;
        // The suffix is added to the whole name: "stock.dat" gets "stock.dat.ent".
        f.companion += ".ent";
        std::error_code ec;
        // A new file, or an old one without a companion, starts with a header of zeros. In mode A
        // an existing companion is kept.
        if (create || !std::filesystem::exists(f.companion, ec))
            writeHeader(f, std::vector<unsigned char>(recordLayout(fileType.fields, nullptr).size, 0));
    }
    // The first closed slot is reused, so a handle can come back later for another file. Handles
    // are the index plus 1, which leaves 0 invalid.
    for (std::size_t i = 0; i < files_.size(); ++i)
        if (files_[i].fd < 0) {
            files_[i] = std::move(f);
            return static_cast<std::int32_t>(i + 1);
        }
    files_.push_back(std::move(f));
    return static_cast<std::int32_t>(files_.size());
}

void FileTable::close(std::int32_t handle) {
    Open& f = get(handle);
    ::close(f.fd);
    f.fd = -1;
}

std::int64_t FileTable::sizeOf(const Open& f) const {
    struct stat st {};
    if (::fstat(f.fd, &st) != 0) fileFault("taille illisible", f.name);
    return st.st_size;
}

// pread takes its offset from the caller and leaves the system's own file position alone, so
// f.position is the only cursor. An incomplete record at the end counts as a failure. The position
// moves only after decoding, so a failed read leaves it where it was.
void FileTable::readRecord(Open& f, std::int64_t at, Value& buffer, const std::string& failure) {
    std::vector<unsigned char> bytes(f.recordSize);
    const ssize_t n = ::pread(f.fd, bytes.data(), bytes.size(), at);
    if (n != static_cast<ssize_t>(bytes.size())) fileFault(failure, f.name);
    decodeRecord(heap_, *f.type->element, bytes.data(), buffer);
    f.position = at + static_cast<std::int64_t>(f.recordSize);
}

std::int64_t FileTable::writeRecord(Open& f, std::int64_t at, const Value& buffer) {
    const std::vector<unsigned char> bytes = encodeRecord(*f.type->element, buffer);
    if (::pwrite(f.fd, bytes.data(), bytes.size(), at) != static_cast<ssize_t>(bytes.size()))
        fileFault("écriture impossible", f.name);
    f.position = at + static_cast<std::int64_t>(f.recordSize);
    // The record's number, from 1: offset 24 with records of 12 bytes gives 24 / 12 + 1 = 3.
    return at / static_cast<std::int64_t>(f.recordSize) + 1;
}

void FileTable::readNext(std::int32_t handle, Value& buffer) {
    Open& f = get(handle);
    readRecord(f, f.position, buffer, "lecture après la fin du fichier");
}

void FileTable::readAt(std::int32_t handle, std::int32_t number, Value& buffer) {
    Open& f = get(handle);
    const std::string failure =
        "lecture hors du fichier, enregistrement " + std::to_string(number);
    if (number < 1) fileFault(failure, f.name);
    // Record 3 of 12 bytes starts at (3 - 1) * 12 = 24. The number is widened to 64 bits first,
    // since the product can exceed 32. Sequential reading then goes on from the record after this
    // one.
    readRecord(f, (std::int64_t{number} - 1) * static_cast<std::int64_t>(f.recordSize), buffer,
               failure);
}

std::int64_t FileTable::writeNext(std::int32_t handle, const Value& buffer) {
    Open& f = get(handle);
    return writeRecord(f, f.position, buffer);
}

// A number beyond the end is allowed: the file grows, and the skipped bytes read as zeros.
std::int64_t FileTable::writeAt(std::int32_t handle, std::int32_t number, const Value& buffer) {
    Open& f = get(handle);
    if (number < 1)
        fileFault("écriture hors du fichier, enregistrement " + std::to_string(number), f.name);
    return writeRecord(f, (std::int64_t{number} - 1) * static_cast<std::int64_t>(f.recordSize), buffer);
}

// Writes at the current size, not at the position, which then moves to the new end.
std::int64_t FileTable::append(std::int32_t handle, const Value& buffer) {
    Open& f = get(handle);
    return writeRecord(f, sizeOf(f), buffer);
}

bool FileTable::atEnd(std::int32_t handle) {
    Open& f = get(handle);
    // The size is asked from the system at each call, so records just written count.
    return f.position >= sizeOf(f);
}

std::int32_t FileTable::nextBlock(std::int32_t handle) {
    Open& f = get(handle);
    // The number a record appended now would get: 24 bytes of 12-byte records give 3, and an empty
    // file gives 1. Nothing is reserved, so the answer stays the same until something is written.
    const std::int64_t n = sizeOf(f) / static_cast<std::int64_t>(f.recordSize) + 1;
    if (n > 2147483647) fileFault("fichier trop grand", f.name);
    return static_cast<std::int32_t>(n);
}

std::vector<unsigned char> FileTable::readHeader(const Open& f) const {
    std::vector<unsigned char> bytes(recordLayout(f.type->fields, nullptr).size, 0);
    // A companion that cannot be opened is not an error: the header then reads as zeros.
    const int fd = ::open(f.companion.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        // A short companion leaves zeros, as the Pascal's FillChar does.
        [[maybe_unused]] const ssize_t n = ::read(fd, bytes.data(), bytes.size());
        ::close(fd);
    }
    return bytes;
}

// Replaces the whole companion, so `bytes` must hold the complete header and not just the changed
// field.
void FileTable::writeHeader(const Open& f, const std::vector<unsigned char>& bytes) const {
    const int fd = ::open(f.companion.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) fileFault("écriture impossible de l'en-tête", f.companion.string());
    const bool ok = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    ::close(fd);
    if (!ok) fileFault("écriture impossible de l'en-tête", f.companion.string());
}

Value FileTable::header(std::int32_t handle, std::size_t field) {
    Open& f = get(handle);
    // Fields are numbered from 1; refusing 0 here keeps field - 1 from wrapping round to a huge
    // index.
    if (field < 1 || field > f.type->fields.size())
        fileFault("l'en-tête n'a pas de champ " + std::to_string(field), f.name);
    const std::vector<unsigned char> bytes = readHeader(f);
    return decodeField(f.type->fields, field - 1, bytes.data());
}

void FileTable::setHeader(std::int32_t handle, std::size_t field, const Value& v) {
    Open& f = get(handle);
    if (field < 1 || field > f.type->fields.size())
        fileFault("l'en-tête n'a pas de champ " + std::to_string(field), f.name);
    // The header is only written whole, so the fields are all decoded, one is replaced, and the
    // set is encoded again. Nothing is cached between calls.
    std::vector<unsigned char> bytes = readHeader(f);
    std::vector<Value> values;
    for (std::size_t i = 0; i < f.type->fields.size(); ++i)
        values.push_back(decodeField(f.type->fields, i, bytes.data()));
    values[field - 1] = v;
    encodeFields(f.type->fields, values.data(), bytes);
    writeHeader(f, bytes);
}

} // namespace executer
