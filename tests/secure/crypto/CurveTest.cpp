/*
 * Checks elliptic-curve parameters and point multiplication against libcrypto. A Curve builds an
 * algorithm object from a descriptor, copies its parameters out, and can then compute the same
 * multiple in two ways: Multiply goes through the function pointer in the parameters, while
 * PeerMultiple rebuilds the group in libcrypto from the field, a and b. The tests compare the two
 * results as uncompressed encodings, with and without precomputed tables, which are themselves
 * made from PeerMultiple. Refusals, failing allocations and Wycheproof vectors are covered as
 * well.
 */
#include "src/secure/crypto/ec/Multiplication.h"
#include "tests/secure/crypto/PeerNumber.h"
#include "tests/secure/support/Allocations.h"
#include "tests/secure/support/Wycheproof.h"

#include <gtest/gtest.h>
#include <openssl/ec.h>

using namespace Tessara::Crypto;

namespace {

constexpr std::uint32_t kP192 = 4116;
constexpr std::uint32_t kP256 = 4122;

InfoKind InfoEcParams(const InfoType** type)
{
    return Describe(type, EcParamsInfo);
}

Data ToData(const ByteItem& item)
{
    return {item.data, item.data + item.length};
}

// A curve in the toolkit, and the same curve in libcrypto.
class Curve
{
public:
    // On the way in, the curve member carries the id of a named curve; in the parameters read back
    // it holds the kind of field, which is why PeerMultiple compares it with kPrimeField.
    explicit Curve(std::uint32_t id) : Curve(EcCurveDescriptor{.curve = id}) {}

    explicit Curve(const EcCurveDescriptor& descriptor)
    {
        const void* value = nullptr;
        EXPECT_EQ(MakeAlgorithm(object, InfoEcParams, &descriptor), kOk);
        EXPECT_EQ(KitGetAlgorithmInfo(object.get(), &value, InfoEcParams), kOk);
        params = *static_cast<const EcParams*>(value);
        // The struct copy above leaves its byte items pointing at the same bytes, whereas field,
        // order and base hold copies of their own.
        field = PeerNumber(AsBytes(params.field));
        order = PeerNumber(AsBytes(params.order));
        base = ToData(params.basePoint);
    }

    Data Multiply(const PeerNumber& k, const Data& table = {}) const { return Multiply(k.ToBytes(), base, table); }

    Data Multiply(const Data& scalar, const Data& point, const Data& table = {}) const
    {
        // The 0xEE fill makes bytes that the routine leaves unwritten differ from the expected
        // result. pointMultiply is null for curves over other than prime fields, so those must not
        // come here.
        Data out(point.size(), 0xEE);
        std::uint32_t length = 0;
        EXPECT_EQ(params.pointMultiply(scalar, point, table, {out.data(), &length, AsItem(out).length}, params),
                  BigStatus::Ok);
        EXPECT_EQ(length, out.size());
        return out;
    }

    Data PeerMultiple(const PeerNumber& k) const
    {
        const auto newGroup = params.curve == kPrimeField ? EC_GROUP_new_curve_GFp : EC_GROUP_new_curve_GF2m;
        // No generator and no order are set in the group, so the order that the toolkit states
        // plays no part in the peer's result.
        const std::shared_ptr<EC_GROUP> group(
            newGroup(field.get(), PeerNumber(AsBytes(params.a)).get(), PeerNumber(AsBytes(params.b)).get(), nullptr),
            EC_GROUP_free);
        const std::shared_ptr<EC_POINT> point(EC_POINT_new(group.get()), EC_POINT_free);
        const std::shared_ptr<EC_POINT> product(EC_POINT_new(group.get()), EC_POINT_free);
        EXPECT_TRUE(EC_POINT_oct2point(group.get(), point.get(), base.data(), base.size(), nullptr))
            << "not on the curve";
        EXPECT_TRUE(EC_POINT_mul(group.get(), product.get(), nullptr, point.get(), k.get(), nullptr));

        Data out(base.size());
        EC_POINT_point2oct(group.get(), product.get(), POINT_CONVERSION_UNCOMPRESSED, out.data(), out.size(), nullptr);
        // libcrypto encodes infinity as a single 0 byte and leaves the rest of the zeroed buffer
        // alone. Setting the first byte turns that into 4 followed by zeros, the form the toolkit
        // uses; for other points the byte is 4 already.
        out[0] = 4;
        return out;
    }

    Data Infinity() const { return PeerMultiple(0); }

    // Builds a table in the layout that pointMultiply reads: a first byte of 1 << window, then
    // points as big-endian x and y in Montgomery form. Block j holds the first entriesPerBlock
    // numbers of the list below, times 2^(j * window). With window 4 and 5 entries, block 1 holds
    // 16, 48, 64, 80 and 112 times the base point.
    Data Table(int window, int entriesPerBlock) const
    {
        const int size = params.FieldBytes();
        // The Montgomery radix spans whole words, so the field size is rounded up to them; 24
        // bytes give 2^192.
        const int radixBits = (size + kWordBytes - 1) / kWordBytes * kWordBits;
        const int blocks = (params.fieldBits + window - 1) / window;
        const int multiples[] = {1, 3, 4, 5, 7, 9, 11, 12, 13, 15, 16, 17, 19, 20, 21, 23, 25, 27, 28, 29, 31};

        Data table{static_cast<std::uint8_t>(1 << window)};
        // The <= adds one point behind the last block. A 192-bit field with window 4 and 5 entries
        // has 48 blocks, so 240 points, and then 2^192 times the base point.
        for (int i = 0; i <= blocks * entriesPerBlock; ++i)
        {
            const Data point = PeerMultiple(PeerNumber(multiples[i % entriesPerBlock]) << i / entriesPerBlock * window);
            for (const int start : {1, 1 + size})
                std::ranges::copy(((PeerNumber(Bytes(point).subspan(start, size)) << radixBits) % field).ToBytes(size),
                                  std::back_inserter(table));
        }
        return table;
    }

    OwnedAlgorithm object;
    EcParams params{};
    PeerNumber field;
    PeerNumber order;
    Data base;
};

TEST(Curves, EveryNamedBasePointLiesOnItsCurveAndHasItsOrder)
{
    int known = 0;
    // Of these 57 ids, the two at the ends and 4110 name no curve, which leaves the 54 counted
    // below.
    for (std::int32_t id = 4095; id <= 4151; ++id)
    {
        SCOPED_TRACE(id);
        EcCurveDescriptor descriptor;
        const bool isKnown = EcGetNamedCurve(id, descriptor) == BigStatus::Ok;
        ASSERT_EQ(isKnown, id != 4095 && id != 4110 && id != 4151);
        if (!isKnown)
            continue;

        ++known;
        const Curve curve(id);
        EXPECT_EQ(curve.params.curveId, id);
        EXPECT_EQ(curve.params.basePointHybrid, id <= 4122);
        EXPECT_EQ(curve.base.size(), 1 + 2 * curve.params.FieldBytes());
        EXPECT_EQ(curve.params.pointMultiply != nullptr, descriptor.curve == kPrimeField);
        // For a normal basis the field item is just the degree. For the other curves, the order
        // times the base point has to be infinity.
        if (descriptor.curve == kNormalBasisField) // libcrypto has no such arithmetic
            EXPECT_EQ(curve.field, descriptor.fieldBits);
        else
            EXPECT_EQ(curve.PeerMultiple(curve.order), curve.Infinity());
    }
    EXPECT_EQ(known, 54);
}

TEST(Curves, MultiplesAgreeWithLibcryptoOnEveryPrimeCurve)
{
    std::mt19937 source(5);
    for (const std::uint32_t id :
         {4116, 4117, 4118, 4119, 4120, 4121, 4122, 4123, 4124, 4125, 4146, 4147, 4148, 4149, 4150})
    {
        const Curve curve(id);
        const PeerNumber& n = curve.order;
        // 0 and n lead to infinity, n - 1 to the negated base point and n + 2 to the same point as
        // 2, so scalars at or above the order must work without the caller reducing them.
        for (const PeerNumber& k :
             {PeerNumber(0), PeerNumber(1), PeerNumber(2), n - 1, n, n + 2, PeerNumber(RandomData(source, 70))})
            EXPECT_EQ(curve.Multiply(k), curve.PeerMultiple(k)) << id << " times " << k;
        // Infinity must be accepted as an input point too, in the form of 4 followed by zeros.
        EXPECT_EQ(curve.Multiply(Data{7}, curve.Infinity()), curve.Infinity());
    }
}

TEST(Curves, ExplicitCurvesDoubleByTheTermOfTheirCoefficient)
{
    std::mt19937 source(6);
    const Curve named(kP192);
    const PeerNumber& p = named.field;
    const PeerNumber x(Bytes(named.base).subspan(1, 24));
    const PeerNumber y(Bytes(named.base).last(24));
    // Near misses stand beside the special values: p - 2 is next to p - 3, and 256 has a byte of 1
    // in its encoding without being 1.
    const std::pair<PeerNumber, EcCoefficientKind> cases[] = {{0, EcCoefficientKind::Zero},
                                                              {1, EcCoefficientKind::One},
                                                              {p - 3, EcCoefficientKind::MinusThree},
                                                              {p - 2, EcCoefficientKind::General},
                                                              {256, EcCoefficientKind::General}};
    for (const auto& [a, kind] : cases)
    {
        // b is chosen so that the point stays on the curve.
        const Data aBytes = a.ToBytes(24);
        const Data bBytes = ((y * y - x * x * x - a * x) % p).ToBytes(24);
        // The order stays that of the named curve although new coefficients can change it. That
        // does no harm here, since the comparison never uses it.
        EcCurveDescriptor descriptor = named.params;
        // The items only refer to the bytes, so aBytes and bBytes must live until the Curve below
        // is built.
        descriptor.a = AsItem(aBytes);
        descriptor.b = AsItem(bBytes);

        EcDoublingTerm term = nullptr;
        EXPECT_EQ(EcChooseDoublingTerm(aBytes, AsBytes(descriptor.field), term), kind);
        const Curve curve(descriptor);
        EXPECT_EQ(curve.params.curveId, 12203U);
        const PeerNumber k = PeerNumber::Random(source, 3);
        EXPECT_EQ(curve.Multiply(k), curve.PeerMultiple(k)) << a;
    }
}

TEST(Curves, ATableOfAnyWindowGivesTheSameMultiples)
{
    std::mt19937 source(7);
    const Curve curve(kP256);
    const PeerNumber longest = (PeerNumber(1) << 256) - 1;
    for (const auto& [window, entries] : {std::pair{2, 2}, {4, 5}, {5, 11}, {6, 21}})
    {
        Data table = curve.Table(window, entries);
        // 10 under window 2 adds a point to itself at a Z other than 1; the last scalar is beyond the table.
        for (const PeerNumber& k : {PeerNumber(1), PeerNumber(2), PeerNumber(10), curve.order, longest,
                                    PeerNumber(RandomData(source, 32)), PeerNumber(RandomData(source, 40))})
            EXPECT_EQ(curve.Multiply(k, table), curve.PeerMultiple(k)) << window << ": " << k;

        // With window 2 and 2 entries the second block starts at 1 + 2 * 64 = 129, and index 192
        // is the last byte of its first y. That point is 4 times the base, the very multiple asked
        // for next.
        table[(entries + 1) * 64] ^= 1; // in the first point of the second block
        EXPECT_NE(curve.Multiply(1 << window, table), curve.PeerMultiple(1 << window)) << "the table is not used";
    }
}

TEST(Curves, ATableThatCannotServeIsPassedOver)
{
    const Curve curve(kP192);
    Data otherWindow = curve.Table(4, 5);
    // Copied before the first byte changes, so this one still announces window 4 and is wrong only
    // in its length. otherWindow then announces 8 = 1 << 3 over a body laid out for window 4.
    const Data truncated(otherWindow.begin(), otherWindow.end() - 1);
    otherWindow[0] = 8;
    const PeerNumber k = (PeerNumber(1) << 192) - 5;
    // Multiply expects Ok, so an unfit table must not become an error; the result has to be the
    // same as without a table.
    for (const Data& table : {otherWindow, truncated, Data{16, 1, 2}, Curve(4146).Table(4, 5)})
        EXPECT_EQ(curve.Multiply(k, table), curve.PeerMultiple(k));
}

TEST(Curves, RefusesWrongSizesAndEveryOperation)
{
    const Curve curve(kP256);
    const Data scalar{3};
    Data out(65);
    // An uncompressed point takes 65 bytes here, so 64 is one short, first for the input and in
    // the next check for the output.
    EXPECT_EQ(EcPointMultiply(scalar, Bytes(curve.base).first(64), {}, {out.data(), nullptr, 65}, curve.params),
              kEcBadPointLength);
    EXPECT_EQ(EcPointMultiply(scalar, curve.base, {}, {out.data(), nullptr, 64}, curve.params), kEcOutputTooSmall);
    // Both coordinates are 2^256 - 1, which is above the field prime.
    EXPECT_EQ(EcPointMultiply(scalar, Data(65, 0xFF), {}, {out.data(), nullptr, 65}, curve.params),
              BigStatus::NotBelowModulus);
    EXPECT_EQ(KitEncodeInit(curve.object.get()), kWrongKind);

    OwnedAlgorithm object;
    EXPECT_EQ(MakeAlgorithm(object, InfoEcParams, nullptr), kMalformedInfo);
}

TEST(Curves, ReportsEachFailedAllocation)
{
    const Curve curve(kP192);
    const EcCurveDescriptor descriptor{.curve = kP192};
    const Data scalar{0x5B, 0x3A};
    Data out(curve.base.size());
    // The curve and the table are made outside the callback, so only the second construction and
    // the multiplication run inside it. The null length pointer must not keep the multiplication
    // from returning Ok.
    for (const Data& table : {Data(), curve.Table(2, 2)})
    {
        FailEachAllocation([&] {
            OwnedAlgorithm object;
            return MakeAlgorithm(object, InfoEcParams, &descriptor) == kOk &&
                   EcPointMultiply(scalar, curve.base, table, {out.data(), nullptr, AsItem(out).length},
                                   curve.params) == BigStatus::Ok;
        });
    }
}

TEST(Curves, WycheproofP256)
{
    const auto cases = ReadWycheproof("ecdh_secp256r1_ecpoint_test.json");
    if (cases.empty())
        GTEST_SKIP() << kNoWycheproof;

    const Curve curve(kP256);
    for (const WycheproofCase& test : cases)
    {
        // The invalid points of full length are off the curve, which is the caller's to test.
        const Data point = test.Hex("public");
        if (test.IsValid())
        {
            const Data product = curve.Multiply(test.Hex("private"), point);
            // The shared secret is the x coordinate alone, bytes 1 to 32 behind the format byte.
            EXPECT_EQ(ToHex(Bytes(product).subspan(1, 32)), test.Text("shared")) << test.Name();
        }
        else if (point.size() != curve.base.size())
        {
            // The output is empty too, so the point's length has to be checked before the room for
            // the result.
            EXPECT_EQ(EcPointMultiply(test.Hex("private"), point, {}, {}, curve.params), kEcBadPointLength)
                << test.Name();
        }
    }
}

} // namespace
