// Files of records: the Pascal's byte layout, sequential and direct access,
// the header companion, and the faults.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <unistd.h>

#include "runtime/files.h"
#include "runtime/machines.h"
#include "runtime_support.h"

namespace executer {
namespace {

namespace fs = std::filesystem;
using test::faultOf;
using test::TempFolder;

struct Types {
    // The table comes first because the initialisers below call it, and members are initialised in
    // order of declaration.
    TypeTable t;
    const Type* i = t.scalar(TypeKind::Int);
    const Type* b = t.scalar(TypeKind::Bool);
    const Type* c = t.scalar(TypeKind::Char);
    const Type* s = t.scalar(TypeKind::Str);
    // In these lists the third value holds the dimensions, the fifth the element type and the
    // sixth the fields.
    const Type* chars3 = t.add({TypeKind::Array, false, {3}, 0, c, {}, 0, ""});
    const Type* ints2 = t.add({TypeKind::Array, false, {2}, 0, i, {}, 0, ""});
    // Returns a plain description; it has to go through t.add() to become a type with a lasting
    // address.
    Type recordType(std::vector<const Type*> fields) {
        return {TypeKind::Struct, false, {}, 0, nullptr, std::move(fields), 0, ""};
    }
};

TEST(FileLayout, RecordsHaveTheSizesFreePascalGivesThem) {
    Types t;
    // Sizes measured with fpc -Mobjfpc (SizeOf of the same records).
    const struct {
        std::vector<const Type*> fields;
        std::size_t size;
    } cases[] = {
        {{t.i, t.s, t.b, t.chars3, t.i}, 268},
        {{t.b, t.i}, 8},
        {{t.c, t.ints2}, 12},
        {{t.s, t.i}, 260},
        {{t.i}, 4},
    };
    // The first record shows the packing: 4 for the integer, 256 for the string, 1 for the boolean
    // and 3 for the characters make 264, already a multiple of 4, and the last integer ends at
    // 268. In the second, the boolean is followed by 3 bytes of padding, so 1 + 3 + 4 = 8.
    for (const auto& c : cases) {
        const Type* record = t.t.add(t.recordType(c.fields));
        EXPECT_EQ(layoutOf(*record).size, c.size) << record->text;
    }
    EXPECT_EQ(layoutOf(*t.s).size, 256u);
}

TEST(FileLayout, AStructureSurvivesEncodingAndDecodingInPlace) {
    Types t;
    Heap heap;
    const Type* record = t.t.add(t.recordType({t.i, t.s, t.b, t.ints2}));
    Value a = Value::fromRef(allocateValue(heap, *record));
    a.asObject()->at(0) = Value::fromInt(-5);
    a.asObject()->at(1) = Value::fromString("nom, prénom");
    a.asObject()->at(2) = Value::fromBool(true);
    // Only the first element gets a value; the second is left unset on purpose, for the last
    // check.
    a.asObject()->at(3).asObject()->at(0) = Value::fromInt(70000);
    const std::vector<unsigned char> bytes = encodeRecord(*record, a);
    ASSERT_EQ(bytes.size(), 272u);      // 4 + 256 + 1, then the array aligned on 4
    EXPECT_EQ(bytes[0], 0xFB);          // -5, little endian
    EXPECT_EQ(bytes[4], 12);            // the string's length byte ("é" is two bytes)
    EXPECT_EQ(bytes[264], 0x70);        // 70000 = 0x11170, first of the array
    // Little endian puts 70 11 01 00 in bytes 264 to 267, so the third byte is 01.
    EXPECT_EQ(bytes[266], 0x01);

    Value b = Value::fromRef(allocateValue(heap, *record));
    // Kept before decoding, so that the check can tell a filled array from a replaced one.
    Object* field = b.asObject()->at(3).asObject();
    decodeRecord(heap, *record, bytes.data(), b);
    EXPECT_EQ(b.asObject()->at(0).asInt(), -5);
    EXPECT_EQ(b.asObject()->at(1).asStr().view(), "nom, prénom");
    EXPECT_TRUE(b.asObject()->at(2).asBool());
    EXPECT_EQ(b.asObject()->at(3).asObject(), field) << "the array field is filled in place";
    EXPECT_EQ(field->at(0).asInt(), 70000);
    EXPECT_EQ(field->at(1).asInt(), 0) << "a value never given is stored as zero";
}

TEST(Files, SequentialAndDirectAccessAsTheLibraryDescribesThem) {
    Types t;
    TempFolder dir;
    const Type* file = t.t.add({TypeKind::File, false, {}, 0, t.i, {}, 0, ""});
    Heap heap;
    FileTable files(dir.path, heap);
    const std::int32_t f = files.open(*file, "entiers.dat", "N");
    // Five integers of 4 bytes each, with nothing before or between them, give the 20 bytes
    // checked after closing.
    for (int k = 1; k <= 5; ++k) files.writeNext(f, Value::fromInt(k * 10));
    files.close(f);
    EXPECT_EQ(fs::file_size(dir.path / "entiers.dat"), 20u);

    const std::int32_t g = files.open(*file, "entiers.dat", "a");
    Value b;
    std::vector<std::int32_t> seen;
    // atEnd() must be asked before each read, since readNext() at the end is a fault and not an
    // empty result.
    while (!files.atEnd(g)) {
        files.readNext(g, b);
        seen.push_back(b.asInt());
    }
    EXPECT_EQ(seen, (std::vector<std::int32_t>{10, 20, 30, 40, 50}));
    // Direct access counts records from 1, so record 3 is 30.
    files.readAt(g, 3, b);
    EXPECT_EQ(b.asInt(), 30);
    EXPECT_FALSE(files.atEnd(g)) << "a direct read moves the position after its record";
    files.writeAt(g, 2, Value::fromInt(99));
    // The file had five records, so 60 becomes the sixth and the next free number is 7.
    files.append(g, Value::fromInt(60));
    EXPECT_EQ(files.nextBlock(g), 7);
    files.writeAt(g, 8, Value::fromInt(80)); // leaves record 7 as zeros
    files.readAt(g, 7, b);
    EXPECT_EQ(b.asInt(), 0);
    files.readAt(g, 2, b);
    EXPECT_EQ(b.asInt(), 99);
    // Record 8 is now the last, so 9 and 0 both fall just outside 1..8.
    EXPECT_EQ(faultOf([&] { files.readAt(g, 9, b); }),
              "Erreur de fichier : lecture hors du fichier, enregistrement 9 : entiers.dat");
    EXPECT_EQ(faultOf([&] { files.readAt(g, 0, b); }),
              "Erreur de fichier : lecture hors du fichier, enregistrement 0 : entiers.dat");
    // Reading the last record leaves the position at the end, which sets up the fault of the next
    // sequential read.
    files.readAt(g, 8, b);
    EXPECT_EQ(faultOf([&] { files.readNext(g, b); }),
              "Erreur de fichier : lecture après la fin du fichier : entiers.dat");
    files.close(g);
    EXPECT_EQ(faultOf([&] { files.readNext(g, b); }).rfind("Erreur de fichier : le fichier n'est pas ouvert", 0), 0u);
}

TEST(Files, TheHeaderLivesInACompanionThatSurvivesClosing) {
    Types t;
    TempFolder dir;
    // Records are strings, and the sixth value lists the header's fields: a string and an integer.
    const Type* file = t.t.add({TypeKind::File, false, {}, 0, t.s, {t.s, t.i}, 0, ""});
    Heap heap;
    FileTable files(dir.path, heap);
    std::int32_t f = files.open(*file, "notes.dat", "N");
    EXPECT_EQ(files.header(f, 1).asStr().view(), "");
    EXPECT_EQ(files.header(f, 2).asInt(), 0);
    files.setHeader(f, 1, Value::fromString("classe, 1A"));
    files.setHeader(f, 2, Value::fromInt(3));
    files.close(f);
    // The header is laid out like a record: 256 for the string and 4 for the integer.
    EXPECT_EQ(fs::file_size(dir.path / "notes.dat.ent"), 260u);
    EXPECT_EQ(fs::file_size(dir.path / "notes.dat"), 0u) << "the header shifts no record";

    f = files.open(*file, "notes.dat", "A");
    EXPECT_EQ(files.header(f, 1).asStr().view(), "classe, 1A");
    EXPECT_EQ(files.header(f, 2).asInt(), 3);
    files.close(f);
    f = files.open(*file, "notes.dat", "N");
    EXPECT_EQ(files.header(f, 2).asInt(), 0) << "'N' starts a new header";
}

TEST(Files, OpeningFaultsNameTheFile) {
    Types t;
    TempFolder dir;
    const Type* file = t.t.add({TypeKind::File, false, {}, 0, t.i, {}, 0, ""});
    Heap heap;
    FileTable files(dir.path, heap);
    EXPECT_EQ(faultOf([&] { files.open(*file, "absent.dat", "A"); }),
              "Erreur de fichier : fichier introuvable : absent.dat");
    // x.dat does not exist either, yet the message is about the mode, so the mode is checked
    // first.
    EXPECT_EQ(faultOf([&] { files.open(*file, "x.dat", "L"); }),
              "Erreur de fichier : mode d'ouverture inconnu (N ou A attendu) : L : x.dat");
    fs::create_directory(dir.path / "dossier");
    // A folder exists but cannot be read as records; only the start of the message is fixed here.
    EXPECT_EQ(faultOf([&] { files.open(*file, "dossier", "A"); }).rfind("Erreur de fichier", 0), 0u);
    // A relative name is taken from the table's folder, while an absolute one is left as it is.
    EXPECT_EQ(files.pathOf("sous/f.dat"), dir.path / "sous/f.dat");
    EXPECT_EQ(files.pathOf("/tmp/f.dat"), fs::path("/tmp/f.dat"));
}

} // namespace
} // namespace executer
