/*
 * Tests GUID text conversion and the reference-counted interface objects built on it. Small sample
 * interfaces and one class implementing them are created through CreateInterfaced, queried by IID
 * and held in TInterfacePtr. The tests follow the reference count through each step and use a
 * global counter of destructor runs to see when an object really dies. That counter and the
 * class's failure switch are shared between tests, so the fixture resets both first.
 */
#include "platform/win/Guid.h"
#include "platform/win/InterfacedObject.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace win;

TEST(Guid, ParsesAndFormatsThePlatformsText) {
    struct Case {
        const char* Text;
        bool Valid;
        const char* Formatted;
    };
    // Braces, hyphens and the length of 38 characters must match exactly. Lower-case digits are
    // accepted but come out in upper case. The "+" case fails a parser that hands the digits to a
    // strtoul-like function, which would accept a sign.
    const Case cases[] = {
        {"{B6533C8D-7AA1-499E-A6FD-14A447C1590E}", true, "{B6533C8D-7AA1-499E-A6FD-14A447C1590E}"},
        {"{b6533c8d-7aa1-499e-a6fd-14a447c1590e}", true, "{B6533C8D-7AA1-499E-A6FD-14A447C1590E}"},
        {"{00000000-0000-0000-C000-000000000046}", true, "{00000000-0000-0000-C000-000000000046}"},
        {"B6533C8D-7AA1-499E-A6FD-14A447C1590E", false, ""},
        {"{B6533C8D-7AA1-499E-A6FD-14A447C1590E", false, ""},
        {"{B6533C8D 7AA1-499E-A6FD-14A447C1590E}", false, ""},
        {"{B6533C8D-7AA1-499E-A6FD-14A447C1590G}", false, ""},
        {"{B6533C8D-7AA1-499E-A6FD-14A447C1590EE}", false, ""},
        {" {B6533C8D-7AA1-499E-A6FD-14A447C1590E}", false, ""},
        {"{+6533C8D-7AA1-499E-A6FD-14A447C1590E}", false, ""},
        {"", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        std::optional<TGUID> g = ParseGuid(c.Text);
        ASSERT_EQ(g.has_value(), c.Valid);
        if (g) {
            EXPECT_EQ(GuidToString(*g), c.Formatted);
        }
    }
}

TEST(Guid, KeepsThePlatformsFieldsAndCompares) {
    constexpr TGUID g = GuidLiteral("{B6533C8D-7AA1-499E-A6FD-14A447C1590E}");
    // The first three groups become numbers; the last two fill D4 byte by byte, so "A6FD" gives A6
    // then FD, and the closing "0E" lands in D4[7]. Being constexpr, the literal is parsed during
    // compilation.
    static_assert(g.D1 == 0xB6533C8D && g.D2 == 0x7AA1 && g.D3 == 0x499E);
    static_assert(g.D4[0] == 0xA6 && g.D4[1] == 0xFD && g.D4[7] == 0x0E);
    constexpr TGUID other = GuidLiteral("{B6533C8D-7AA1-499E-A6FD-14A447C1590F}");
    EXPECT_NE(g, other);
    // The two differ only in the last digit, E against F, so the ordering has to reach the final
    // byte.
    EXPECT_LT(g, other);
    EXPECT_EQ(g, *ParseGuid("{b6533c8d-7aa1-499e-a6fd-14a447c1590e}"));
}

// Two interfaces, one of them derived from the other, and a class of each kind.
class IShape : public IUnknown {
public:
    static constexpr TGUID IID = GuidLiteral("{11111111-2222-3333-4444-555555555555}");
    virtual int32_t Corners() = 0;
};

// TSquare lists this interface but not IShape, yet a query for IShape must succeed too;
// BaseInterface names that parent.
class IPolygon : public IShape {
public:
    static constexpr TGUID IID = GuidLiteral("{11111111-2222-3333-4444-666666666666}");
    using BaseInterface = IShape;
    virtual int32_t Sides() = 0;
};

class INamed : public IUnknown {
public:
    static constexpr TGUID IID = GuidLiteral("{11111111-2222-3333-4444-777777777777}");
    virtual const char* Name() = 0;
};

// Counts TSquare destructor runs, so a test can tell a real free from a mere drop in the count.
int Freed = 0;

class TSquare : public TImplementing<TInterfacedObject, IPolygon, INamed> {
public:
    explicit TSquare(bool takeInterfaceInConstructor) {
        // Without a reference already held during construction, the count here would go 0 -> 1 ->
        // 0 and free the object while it is still being built.
        if (takeInterfaceInConstructor) {
            TInterfacePtr<INamed>(static_cast<INamed*>(this)).Reset(); // 1 -> 2 -> 1, no free
        }
        CountInConstructor = RefCount();
    }
    ~TSquare() override { ++Freed; }
    void AfterConstruction() override {
        CornersAfterConstruction = Corners(); // virtual calls are safe in the second phase
        if (FailAfterConstruction) throw std::runtime_error("refused");
    }
    int32_t Corners() override { return 4; }
    int32_t Sides() override { return 4; }
    const char* Name() override { return "square"; }

    int32_t CountInConstructor = 0;
    int32_t CornersAfterConstruction = 0;
    static inline bool FailAfterConstruction = false;
};

class Interfaces : public ::testing::Test {
protected:
    void SetUp() override {
        Freed = 0;
        TSquare::FailAfterConstruction = false;
    }
};

// The vtable slots of an interface: QueryInterface, AddRef, Release, then its own methods.
TEST_F(Interfaces, MethodsSitAtThePlatformsPositions) {
    TInterfacePtr<TSquare> square = CreateInterfaced<TSquare>(false);
    IPolygon* polygon = square.get();
    using Slot = void*;
    // Reads the table pointer stored at the start of the object, which holds for the common C++
    // ABIs but is not promised by the language. A new virtual method in IUnknown or IShape, a
    // destructor included, would push Sides off slot 4.
    Slot* vtable = *reinterpret_cast<Slot**>(polygon);
    using Sides = int32_t (*)(IPolygon*);
    using AddRef = int32_t (*)(IPolygon*);
    EXPECT_EQ(reinterpret_cast<AddRef>(vtable[1])(polygon), 2);
    EXPECT_EQ(reinterpret_cast<Sides>(vtable[4])(polygon), 4); // after Corners at 3
    // Gives back the reference taken through slot 1, so that the smart pointer's release is the
    // last one.
    polygon->Release();
}

TEST_F(Interfaces, CreationHoldsAReferenceWhileTheObjectIsBuilt) {
    {
        TInterfacePtr<TSquare> square = CreateInterfaced<TSquare>(true);
        EXPECT_EQ(square->CountInConstructor, 1);
        EXPECT_EQ(square->CornersAfterConstruction, 4);
        EXPECT_EQ(square->RefCount(), 1);
        EXPECT_EQ(Freed, 0);
    }
    EXPECT_EQ(Freed, 1);

    TSquare::FailAfterConstruction = true;
    EXPECT_THROW(CreateInterfaced<TSquare>(false), std::runtime_error);
    // The object whose second phase threw was destroyed as well, taking the counter from 1 to 2.
    EXPECT_EQ(Freed, 2);
}

TEST_F(Interfaces, QueryInterfaceFindsEachInterfaceAndItsBase) {
    TInterfacePtr<TSquare> square = CreateInterfaced<TSquare>(false);
    TInterfacePtr<IShape> shape = square.Query<IShape>();
    TInterfacePtr<IPolygon> polygon = square.Query<IPolygon>();
    TInterfacePtr<INamed> named = shape.Query<INamed>();
    ASSERT_TRUE(shape && polygon && named);
    EXPECT_EQ(shape->Corners(), 4);
    EXPECT_EQ(polygon->Sides(), 4);
    EXPECT_STREQ(named->Name(), "square");
    // One reference each for square, shape, polygon and named.
    EXPECT_EQ(square->RefCount(), 4);

    // One identity whatever the way in.
    TInterfacePtr<IUnknown> one = named.Query<IUnknown>();
    TInterfacePtr<IUnknown> two = polygon.Query<IUnknown>();
    // IPolygon and INamed each bring their own IUnknown base, so plain casts would give two
    // addresses; a query has to settle on one, because callers compare these pointers to tell
    // objects apart.
    EXPECT_EQ(one.get(), two.get());

    // Starts as a non-null value, so the null checked below must have been written by the failed
    // query.
    void* nothing = reinterpret_cast<void*>(1);
    EXPECT_EQ(square->QueryInterface(GuidLiteral("{99999999-2222-3333-4444-555555555555}"), &nothing),
              E_NOINTERFACE);
    EXPECT_EQ(nothing, nullptr);
    EXPECT_EQ(square->QueryInterface(IShape::IID, nullptr), E_NOINTERFACE);
    // The four from before plus one and two; the failed queries added nothing.
    EXPECT_EQ(square->RefCount(), 6);
}

TEST_F(Interfaces, ThePointerCountsCopiesAndGivesBackItsReference) {
    TInterfacePtr<IShape> outer;
    {
        TInterfacePtr<TSquare> square = CreateInterfaced<TSquare>(false);
        TInterfacePtr<IShape> copy = square; // converted: one reference more
        EXPECT_EQ(square->RefCount(), 2);
        outer = std::move(copy);
        // The move handed over the reference of copy, so the count stays at 2, now held by square
        // and outer.
        EXPECT_EQ(square->RefCount(), 2);
        TInterfacePtr<INamed> out;
        square->QueryInterface(INamed::IID, reinterpret_cast<void**>(out.OutParam()));
        EXPECT_EQ(square->RefCount(), 3);
    }
    // square and out are gone, and outer alone keeps the object alive.
    EXPECT_EQ(Freed, 0);
    outer.Reset();
    EXPECT_EQ(Freed, 1);
}

} // namespace
