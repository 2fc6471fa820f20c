/*
 * Holds the parameters of the named curves as constant data and hands out one set by its number.
 * The hex literals become bytes during compilation, the descriptors are assembled from those
 * bytes, and EcGetNamedCurve searches the finished table and copies a descriptor to the caller.
 * Nothing is built or changed at run time, so lookups need no prior setup and share no mutable
 * state. Prime curves that appear with two different base points are defined once above the table
 * and reused, which keeps their field, coefficients and order identical in both entries.
 */
#include "src/secure/crypto/ec/Curves.h"

#include <algorithm>

namespace Tessara::Crypto {
namespace {

// Carries the digits of a string literal into a template argument, already converted to bytes. A
// class can be used as a template argument only if it is a structural type, which is why the array
// is a public member and there is no private state. Size is deduced from the literal and counts
// its terminating null: "ff6e" has Size 5 and "01" has Size 3.
template <std::size_t Size>
struct HexBytes
{
    // Being consteval, it can run only during compilation, so no conversion is left for program
    // start. It must stay implicit, because the literal is turned into the template argument by
    // copy-initialisation, which an explicit constructor would not allow. The parameter is a
    // reference to an array and not a pointer, since the deduction of Size depends on the array's
    // length.
    consteval HexBytes(const char (&digits)[Size])
    {
        // Stops before the terminating null. Two digits share each byte, and the first is moved up
        // when the second arrives: for "6e", byte 0 becomes 6, then 6 << 4 | 14 = 0x6e. Digits
        // must be lowercase, as letters are counted from 'a'; an uppercase one would compile to a
        // wrong value without an error. The number of digits must be even, because a last digit on
        // its own would land in the low half of its byte. Values are therefore written with a
        // leading zero where needed, such as "01" for a cofactor of 1.
        for (std::size_t i = 0; i + 1 < Size; ++i)
            bytes[i / 2] = bytes[i / 2] << 4 | (digits[i] <= '9' ? digits[i] - '0' : digits[i] - 'a' + 10);
    }

    // The division drops the half that the terminating null adds: Size 5 gives 2 bytes and Size 3
    // gives 1. The array must start as zeros because the constructor reads a byte before it first
    // writes it, to shift the earlier digit up. Without the initialiser that read would not be a
    // constant expression, and the literals would fail to compile.
    std::uint8_t bytes[Size / 2] = {};
};

// Makes "..."_hex a constant of type ByteItem whatever the literal's length, so that values of
// different sizes fit the same descriptor fields. Where a value is split over several lines, the
// compiler joins the adjacent pieces first and applies the suffix to the whole, so only the last
// piece carries it. A piece may therefore end in the middle of a byte, as long as the joined
// literal has an even number of digits. Leaving the suffix off entirely would pass a plain string
// where a ByteItem is expected.
template <HexBytes Hex>
constexpr ByteItem operator""_hex()
{
    // Hex is a template parameter object, which has static storage duration, so a pointer to its
    // bytes remains valid for the whole run. A local array in this function would be gone on
    // return. Literals with the same digits also share one object: the field that prime192v1,
    // prime192v2 and prime192v3 have in common exists once. The whole array is passed, so leading
    // zero bytes count towards the length; "000000bf" is 4 bytes long, not 1.
    return AsItem(Hex.bytes);
}

// One row of the table. Rows are filled by position, so the order of the values matters and the
// compiler cannot notice two byte strings that have changed places. A quick check on an edited row
// is that order times cofactor comes close to the size of the field: for K-163 the order is just
// above 2^162 and the cofactor is 2, which gives about 2^163. On the prime curves here the
// cofactor is 1, so the order has the same bit length as the field.
struct NamedCurve
{
    // The search key, which must be unique in the table: the search stops at the first match, so a
    // repeated number would hide the later row. The names in the row comments cannot serve as
    // keys, because some occur twice. K-163, for instance, is 4126 in a polynomial basis and 4127
    // in a normal basis, with the same order and cofactor but different bytes for the coefficients
    // and the base point. A caller has to pick the number that fits its representation.
    std::int32_t id;
    // What the field bytes mean depends on the field kind before them. For a prime field they are
    // the prime itself, and a is that prime minus 3, as the endings ffff and fffc show for
    // prime192v1. For a normal basis they are only the degree as a 4-byte big-endian number:
    // 000000bf is 191, the same as the last value of the row. Code that takes the length of the
    // field item for the size of an element would get 4 there, so the element size has to come
    // from the bit count: 191 bits need 24 bytes.
    EcCurveDescriptor descriptor;
};

// The first value of each descriptor, ahead of the field kind. It equals kHybrid by value only;
// the two fill different fields of the descriptor and are separate constants so that either can
// change without the other.
constexpr std::uint32_t kFormat = 1;
// Marks a base point whose encoding begins with 06 or 07. That form holds both coordinates in
// full, like the uncompressed one, and also repeats one bit of information about y in the leading
// byte. On a prime curve the bit is the parity of y: the y of prime256v1 ends in f5, which is odd,
// so its point begins with 07, while that of prime239v1 ends in ae and its point begins with 06.
// The flag is a yes or no and not the leading byte itself.
constexpr std::uint32_t kHybrid = 1;
// Marks a base point that begins with 04, followed by x and y at the full width of the field. For
// P-521 a coordinate takes 66 bytes, since 521 = 65 * 8 + 1, and the point is 1 + 2 * 66 = 133
// bytes long. The flag has to agree with the leading byte of the base point in the same row, so a
// change to one calls for a change to the other.
constexpr std::uint32_t kUncompressed = 0;

// The prime curves that the table holds twice: as they are, and with another point in place of the generator.
// clang-format off
// prime192v1
constexpr EcCurveDescriptor kPrime192v1{kFormat, kPrimeField,
    "fffffffffffffffffffffffffffffffeffffffffffffffff"_hex,
    "fffffffffffffffffffffffffffffffefffffffffffffffc"_hex,
    "64210519e59c80e70fa7e9ab72243049feb8deecc146b9b1"_hex,
    "07188da80eb03090f67cbf20eb43a18800f4ff0afd82ff101207192b95ffc8da78631011ed6b24cdd573f977a11e794811"_hex,
    "ffffffffffffffffffffffff99def836146bc9b1b4d22831"_hex,
    "01"_hex, kHybrid, 192};

// prime256v1
constexpr EcCurveDescriptor kPrime256v1{kFormat, kPrimeField,
    "ffffffff00000001000000000000000000000000ffffffffffffffffffffffff"_hex,
    "ffffffff00000001000000000000000000000000fffffffffffffffffffffffc"_hex,
    "5ac635d8aa3a93e7b3ebbd55769886bc651d06b0cc53b0f63bce3c3e27d2604b"_hex,
    "076b17d1f2e12c4247f8bce6e563a440f277037d812deb33a0f4a13945d898c2964fe342e2fe1a7f9b8ee7eb4a7c0f9e162bce33576b"
    "315ececbb6406837bf51f5"_hex,
    "ffffffff00000000ffffffffffffffffbce6faada7179e84f3b9cac2fc632551"_hex,
    "01"_hex, kHybrid, 256};

// P-224
constexpr EcCurveDescriptor kP224{kFormat, kPrimeField,
    "ffffffffffffffffffffffffffffffff000000000000000000000001"_hex,
    "fffffffffffffffffffffffffffffffefffffffffffffffffffffffe"_hex,
    "b4050a850c04b3abf54132565044b0b7d7bfd8ba270b39432355ffb4"_hex,
    "04b70e0cbd6bb4bf7f321390b94a03c1d356c21122343280d6115c1d21bd376388b5f723fb4c22dfe6cd4375a05a07476444d5819985"
    "007e34"_hex,
    "ffffffffffffffffffffffffffff16a2e0b8f03e13dd29455c5c2a3d"_hex,
    "01"_hex, kUncompressed, 224};

// P-384
constexpr EcCurveDescriptor kP384{kFormat, kPrimeField,
    "fffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffeffffffff0000000000000000ffffffff"_hex,
    "fffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffeffffffff0000000000000000fffffffc"_hex,
    "b3312fa7e23ee7e4988e056be3f82d19181d9c6efe8141120314088f5013875ac656398d8a2ed19d2a85c8edd3ec2aef"_hex,
    "04aa87ca22be8b05378eb1c71ef320ad746e1d3b628ba79b9859f741e082542a385502f25dbf55296c3a545e3872760ab73617de4a96"
    "262c6f5d9e98bf9292dc29f8f41dbd289a147ce9da3113b5f0b8c00a60b1ce1d7e819d7a431d7c90ea0e5f"_hex,
    "ffffffffffffffffffffffffffffffffffffffffffffffffc7634d81f4372ddf581a0db248b0a77aecec196accc52973"_hex,
    "01"_hex, kUncompressed, 384};

// P-521
constexpr EcCurveDescriptor kP521{kFormat, kPrimeField,
    "01ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"
    "ffffffffffffffffffffffff"_hex,
    "01ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"
    "fffffffffffffffffffffffc"_hex,
    "0051953eb9618e1c9a1f929a21a0b68540eea2da725b99b315f3b8b489918ef109e156193951ec7e937b1652c0bd3bb1bf073573df88"
    "3d2c34f1ef451fd46b503f00"_hex,
    "0400c6858e06b70404e9cd9e3ecb662395b4429c648139053fb521f828af606b4d3dbaa14b5e77efe75928fe1dc127a2ffa8de3348b3"
    "c1856a429bf97e7e31c2e5bd66011839296a789a3bc0045c8a5fb42c7d1bd998f54449579b446817afbd17273e662c97ee72995ef426"
    "40c550b9013fad0761353c7086a272c24088be94769fd16650"_hex,
    "01fffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffa51868783bf2f966b7fcc0148f709a5d03bb5c9b8"
    "899c47aebb6fb71e91386409"_hex,
    "01"_hex, kUncompressed, 521};
// clang-format on

// The curve with another base point, which is sent uncompressed.
constexpr EcCurveDescriptor WithBasePoint(EcCurveDescriptor curve, ByteItem basePoint)
{
    // The curve came in by value, so this changes a copy, and kPrime192v1 and the other shared
    // constants stay as they are for the rows that use them directly. Field, coefficients, order,
    // cofactor and bit count are carried over, which means that the new point must lie on the same
    // curve and have coordinates of the same width. For P-192 that is 1 + 2 * 24 = 49 bytes, or 98
    // digits.
    curve.basePoint = basePoint;
    // Needed for the curves that start out with a hybrid generator. kPrime192v1 and kPrime256v1
    // arrive with the flag at 1 and a point that begins with 07, while their replacement points
    // begin with 04; without this line the flag would contradict the bytes. For kP224, kP384 and
    // kP521 the flag is already 0 and the assignment changes nothing. A hybrid replacement point
    // must not be passed in, as it would be marked uncompressed.
    curve.basePointHybrid = kUncompressed;
    // The table is constexpr, so these calls are evaluated by the compiler and the finished rows
    // are plain constants. The function must therefore remain usable in constant expressions; a
    // step that can only run at run time would stop the table from compiling.
    return curve;
}

// The curves of ANSI X9.62 and FIPS 186-2, each as field, a, b, base point, order and cofactor.
// 4110 (c2onb239v5) is missing for want of parameters that can be trusted.
// clang-format off
constexpr NamedCurve EcCurveTable[] = {
    // c2pnb163v1
    {4096, {kFormat, kPolynomialBasisField,
        "080000000000000000000000000000000000000107"_hex,
        "072546b5435234a422e0789675f432c89435de5242"_hex,
        "00c9517d06d5240d3cff38c74b20b6cd4d6f9dd4d9"_hex,
        "0707af69989546103d79329fcc3d74880f33bbe803cb01ec23211b5966adea1d3f87f7ea5848aef0b7ca9f"_hex,
        "0400000000000000000001e60fc8821cc74daeafc1"_hex,
        "02"_hex, kHybrid, 163}},
    // c2pnb163v2
    {4097, {kFormat, kPolynomialBasisField,
        "080000000000000000000000000000000000000107"_hex,
        "0108b39e77c4b108bed981ed0e890e117c511cf072"_hex,
        "0667aceb38af4e488c407433ffae4f1c811638df20"_hex,
        "070024266e4eb5106d0a964d92c4860e2671db9b6cc5079f684ddf6684c5cd258b3890021b2386dfd19fc5"_hex,
        "03fffffffffffffffffffdf64de1151adbb78f10a7"_hex,
        "02"_hex, kHybrid, 163}},
    // c2pnb163v3
    {4098, {kFormat, kPolynomialBasisField,
        "080000000000000000000000000000000000000107"_hex,
        "07a526c63d3e25a256a007699f5447e32ae456b50e"_hex,
        "03f7061798eb99e238fd6f1bf95b48feeb4854252b"_hex,
        "0602f9f87b7c574d0bdecf8a22e6524775f98cdebdcb05b935590c155e17ea48eb3ff3718b893df59a05d0"_hex,
        "03fffffffffffffffffffe1aee140f110aff961309"_hex,
        "02"_hex, kHybrid, 163}},
    // c2pnb176w1
    {4099, {kFormat, kPolynomialBasisField,
        "0100000000000000000000000000000000080000000007"_hex,
        "e4e6db2995065c407d9d39b8d0967b96704ba8e9c90b"_hex,
        "5dda470abe6414de8ec133ae28e9bbd7fcec0ae0fff2"_hex,
        "078d16c2866798b600f9f08bb4a8e860f3298ce04a57986fa4539c2dadddd6bab5167d61b436e1d92bb16a562c"_hex,
        "010092537397eca4f6145799d62b0a19ce06fe26ad"_hex,
        "ff6e"_hex, kHybrid, 176}},
    // c2tnb191v1
    {4100, {kFormat, kPolynomialBasisField,
        "800000000000000000000000000000000000000000000201"_hex,
        "2866537b676752636a68f56554e12640276b649ef7526267"_hex,
        "2e45ef571f00786f67b0081b9495a3d95462f5de0aa185ec"_hex,
        "0636b3daf8a23206f9c4f299d7b21a9c369137f2c84ae1aa0d765be73433b3f95e332932e70ea245ca2418ea0ef98018fb"_hex,
        "40000000000000000000000004a20e90c39067c893bbb9a5"_hex,
        "02"_hex, kHybrid, 191}},
    // c2tnb191v2
    {4101, {kFormat, kPolynomialBasisField,
        "800000000000000000000000000000000000000000000201"_hex,
        "401028774d7777c7b7666d1366ea432071274f89ff01e718"_hex,
        "0620048d28bcbd03b6249c99182b7c8cd19700c362c46a01"_hex,
        "063809b2b7cc1b28cc5a87926aad83fd28789e81e2c9e3bf1017434386626d14f3dbf01760d9213a3e1cf37aec437d668a"_hex,
        "20000000000000000000000050508cb89f652824e06b8173"_hex,
        "04"_hex, kHybrid, 191}},
    // c2tnb191v3
    {4102, {kFormat, kPolynomialBasisField,
        "800000000000000000000000000000000000000000000201"_hex,
        "6c01074756099122221056911c77d77e77a777e7e7e77fcb"_hex,
        "71fe1af926cf847989efef8db459f66394d90f32ad3f15e8"_hex,
        "07375d4ce24fde434489de8746e71786015009e66e38a926dd545a39176196575d985999366e6ad34ce0a77cd7127b06be"_hex,
        "155555555555555555555555610c0b196812bfb6288a3ea3"_hex,
        "06"_hex, kHybrid, 191}},
    // c2onb191v4
    {4103, {kFormat, kNormalBasisField,
        "000000bf"_hex,
        "65903e04e1e4924253e26a3c9ac28c758bd8184a3fb680e8"_hex,
        "54678621b190cfce282ade219d5b3a065e3f4b3ffdebb29b"_hex,
        "065a2c69a32e8638e51ccefaad05350a978457cb5fb6df994a0f32fe0fa0e902f19b17d363c269f4f5cfe8087618569954"_hex,
        "4000000000000000000000009cf2d6e3901dac4c32eec65d"_hex,
        "02"_hex, kHybrid, 191}},
    // c2onb191v5
    {4104, {kFormat, kNormalBasisField,
        "000000bf"_hex,
        "25f8d06c97c822536d469cd5170cdd7bb9f500bd6db110fb"_hex,
        "75ff570e35ca94fb3780c2619d081c17aa59fbd5e591c1c4"_hex,
        "072a16910e8f6c4b199be24213857abc9c992edfb2471f3c681592dbfebeb81a7c071b744d5e2f9e242ea65b81138a3468"_hex,
        "0fffffffffffffffffffffffeeb354b7270b2992b7818627"_hex,
        "08"_hex, kHybrid, 191}},
    // c2pnb208w1
    {4105, {kFormat, kPolynomialBasisField,
        "010000000000000000000000000000000800000000000000000007"_hex,
        "0000000000000000000000000000000000000000000000000000"_hex,
        "c8619ed45a62e6212e1160349e2bfa844439fafc2a3fd1638f9e"_hex,
        "0689fdfbe4abe193df9559ecf07ac0ce78554e2784eb8c1ed1a57a0f55b51a06e78e9ac38a035ff520d8b01781beb1a6bb08617de3"_hex,
        "0101baf95c9723c57b6c21da2eff2d5ed588bdd5717e212f9d"_hex,
        "fe48"_hex, kHybrid, 208}},
    // c2tnb239v1
    {4106, {kFormat, kPolynomialBasisField,
        "800000000000000000000000000000000000000000000000001000000001"_hex,
        "32010857077c5431123a46b808906756f543423e8d27877578125778ac76"_hex,
        "790408f2eedaf392b012edefb3392f30f4327c0ca3f31fc383c422aa8c16"_hex,
        "0657927098fa932e7c0a96d3fd5b706ef7e5f5c156e16b7e7c86038552e91d61d8ee5077c33fecf6f1a16b268de469c3c7744ea9a971"
        "649fc7a9616305"_hex,
        "2000000000000000000000000000000f4d42ffe1492a4993f1cad666e447"_hex,
        "04"_hex, kHybrid, 239}},
    // c2tnb239v2
    {4107, {kFormat, kPolynomialBasisField,
        "800000000000000000000000000000000000000000000000001000000001"_hex,
        "4230017757a767fae42398569b746325d45313af0766266479b75654e65f"_hex,
        "5037ea654196cff0cd82b2c14a2fcf2e3ff8775285b545722f03eacdb74b"_hex,
        "0628f9d04e900069c8dc47a08534fe76d2b900b7d7ef31f5709f200c4ca2055667334c45aff3b5a03bad9dd75e2c71a99362567d5453"
        "f7fa6e227ec833"_hex,
        "1555555555555555555555555555553c6f2885259c31e3fcdf154624522d"_hex,
        "06"_hex, kHybrid, 239}},
    // c2tnb239v3
    {4108, {kFormat, kPolynomialBasisField,
        "800000000000000000000000000000000000000000000000001000000001"_hex,
        "01238774666a67766d6676f778e676b66999176666e687666d8766c66a9f"_hex,
        "6a941977ba9f6a435199acfc51067ed587f519c5ecb541b8e44111de1d40"_hex,
        "0770f6e9d04d289c4e89913ce3530bfde903977d42b146d539bf1bde4e9c922e5a0eaf6e5e1305b9004dce5c0ed7fe59a35608f33837"
        "c816d80b79f461"_hex,
        "0cccccccccccccccccccccccccccccac4912d2d9df903ef9888b8a0e4cff"_hex,
        "0a"_hex, kHybrid, 239}},
    // c2onb239v4
    {4109, {kFormat, kNormalBasisField,
        "000000ef"_hex,
        "182dd45f5d470239b8983fea47b8b292641c57f9bf84baecde8bb3adce30"_hex,
        "147a9c1d4c2ce9be5d34ec02797f76667ebad5a3f93fa2a524bfde91ef28"_hex,
        "074912ad657f1d1c6b32edb9942c95e226b06fb012cd40fdea0d72197c810401f1fbc3d21168fd3f66c441c2b5c6cfdcd9ed3e13646b"
        "7a4db9a3b0c286"_hex,
        "200000000000000000000000000000474f7e69f42fe430931d0b455aae8b"_hex,
        "04"_hex, kHybrid, 239}},
    // c2pnb272w1
    {4111, {kFormat, kPolynomialBasisField,
        "010000000000000000000000000000000000000000000000000000010000000000000b"_hex,
        "91a091f03b5fba4ab2ccf49c4edd220fb028712d42be752b2c40094dbacdb586fb20"_hex,
        "7167efc92bb2e3ce7c8aaaff34e12a9c557003d7c73a6faf003f99f6cc8482e540f7"_hex,
        "066108babb2ceebcf787058a056cbe0cfe622d7723a289e08a07ae13ef0d10d171dd8d10c7695716851eef6ba7f6872e6142fbd241b8"
        "30ff5efcaceccab05e02005dde9d23"_hex,
        "0100faf51354e0e39e4892df6e319c72c8161603fa45aa7b998a167b8f1e629521"_hex,
        "ff06"_hex, kHybrid, 272}},
    // c2pnb304w1
    {4112, {kFormat, kPolynomialBasisField,
        "010000000000000000000000000000000000000000000000000000000000000000000000000807"_hex,
        "fd0d693149a118f651e6dce6802085377e5f882d1b510b44160074c1288078365a0396c8e681"_hex,
        "bddb97e555a50a908e43b01c798ea5daa6788f1ea2794efcf57166b8c14039601e55827340be"_hex,
        "06197b07845e9be2d96adb0f5f3c7f2cffbd7a3eb8b6fec35c7fd67f26ddf6285a644f740a2614e19fbeb76e0da171517ecf401b5028"
        "9bf014103288527a9b416a105e80260b549fdc1b92c03b"_hex,
        "0101d556572aabac800101d556572aabac8001022d5c91dd173f8fb561da6899164443051d"_hex,
        "fe2e"_hex, kHybrid, 304}},
    // c2tnb359v1
    {4113, {kFormat, kPolynomialBasisField,
        "800000000000000000000000000000000000000000000000000000000000000000000000100000000000000001"_hex,
        "5667676a654b20754f356ea92017d946567c46675556f19556a04616b567d223a5e05656fb549016a96656a557"_hex,
        "2472e2d0197c49363f1fe7f5b6db075d52b6947d135d8ca445805d39bc345626089687742b6329e70680231988"_hex,
        "073c258ef3047767e7ede0f1fdaa79daee3841366a132e163aced4ed2401df9c6bdcde98e8e707c07a2239b1b09753d7e08529547048"
        "121e9c95f3791dd804963948f34fae7bf44ea82365dc7868fe57e4ae2de211305a407104bd"_hex,
        "01af286bca1af286bca1af286bca1af286bca1af286bc9fb8f6b85c556892c20a7eb964fe7719e74f490758d3b"_hex,
        "4c"_hex, kHybrid, 359}},
    // c2pnb368w1
    {4114, {kFormat, kPolynomialBasisField,
        "0100000000000000000000000000000000000000000000000000000000000000000000002000000000000000000007"_hex,
        "e0d2ee25095206f5e2a4f9ed229f1f256e79a0e2b455970d8d0d865bd94778c576d62f0ab7519ccd2a1a906ae30d"_hex,
        "fc1217d4320a90452c760a58edcd30c8dd069b3c34453837a34ed50cb54917e1c2112d84d164f444f8f74786046a"_hex,
        "061085e2755381dccce3c1557afa10c2f0c0c2825646c5b34a394cbcfa8bc16b22e7e789e927be216f02e1fb136a5f7b3eb1bddcba62"
        "d5d8b2059b525797fc73822c59059c623a45ff3843cee8f87cd1855adaa81e2a0750b80fda2310"_hex,
        "010090512da9af72b08349d98a5dd4c7b0532eca51ce03e2d10f3b7ac579bd87e909ae40a6f131e9cfce5bd967"_hex,
        "ff70"_hex, kHybrid, 368}},
    // c2tnb431r1
    {4115, {kFormat, kPolynomialBasisField,
        "800000000000000000000000000000000000000000000000000000000000000000000000000001000000000000000000000000000001"_hex,
        "1a827ef00dd6fc0e234caf046c6a5d8a85395b236cc4ad2cf32a0cadbdc9ddf620b0eb9906d0957f6c6feacd615468df104de296cd8f"_hex,
        "10d9b4a3d9047d8b154359abfb1b7f5485b04ceb868237ddc9deda982a679a5a919b626d4e50a8dd731b107a9962381fb5d807bf2618"_hex,
        "06120fc05d3c67a99de161d2f4092622feca701be4f50f4758714e8a87bbf2a658ef8c21e7c5efe965361f6c2999c0c247b0dbd70ce6"
        "b720d0af8903a96f8d5fa2c255745d3c451b302c9346d9b7e485e7bce41f6b591f3e8f6addcbb0bc4c2f947a7de1a89b625d6a598b37"
        "60"_hex,
        "0340340340340340340340340340340340340340340340340340340323c313fab50589703b5ec68d3587fec60d161cc149c1ad4a91"_hex,
        "2760"_hex, kHybrid, 431}},
    // prime192v1
    {4116, kPrime192v1},
    // prime192v2
    {4117, {kFormat, kPrimeField,
        "fffffffffffffffffffffffffffffffeffffffffffffffff"_hex,
        "fffffffffffffffffffffffffffffffefffffffffffffffc"_hex,
        "cc22d6dfb95c6b25e49c0d6364a4e5980c393aa21668d953"_hex,
        "07eea2bae7e1497842f2de7769cfe9c989c072ad696f48034a6574d11d69b6ec7a672bb82a083df2f2b0847de970b2de15"_hex,
        "fffffffffffffffffffffffe5fb1a724dc80418648d8dd31"_hex,
        "01"_hex, kHybrid, 192}},
    // prime192v3
    {4118, {kFormat, kPrimeField,
        "fffffffffffffffffffffffffffffffeffffffffffffffff"_hex,
        "fffffffffffffffffffffffffffffffefffffffffffffffc"_hex,
        "22123dc2395a05caa7423daeccc94760a7d462256bd56916"_hex,
        "067d29778100c65a1da1783716588dce2b8b4aee8e228f189638a90f22637337334b49dcb66a6dc8f9978aca7648a943b0"_hex,
        "ffffffffffffffffffffffff7a62d031c83f4294f640ec13"_hex,
        "01"_hex, kHybrid, 192}},
    // prime239v1
    {4119, {kFormat, kPrimeField,
        "7fffffffffffffffffffffff7fffffffffff8000000000007fffffffffff"_hex,
        "7fffffffffffffffffffffff7fffffffffff8000000000007ffffffffffc"_hex,
        "6b016c3bdcf18941d0d654921475ca71a9db2fb27d1d37796185c2942c0a"_hex,
        "060ffa963cdca8816ccc33b8642bedf905c3d358573d3f27fbbd3b3cb9aaaf7debe8e4e90a5dae6e4054ca530ba04654b36818ce226b"
        "39fccb7b02f1ae"_hex,
        "7fffffffffffffffffffffff7fffff9e5e9a9f5d9071fbd1522688909d0b"_hex,
        "01"_hex, kHybrid, 239}},
    // prime239v2
    {4120, {kFormat, kPrimeField,
        "7fffffffffffffffffffffff7fffffffffff8000000000007fffffffffff"_hex,
        "7fffffffffffffffffffffff7fffffffffff8000000000007ffffffffffc"_hex,
        "617fab6832576cbbfed50d99f0249c3fee58b94ba0038c7ae84c8c832f2c"_hex,
        "0638af09d98727705120c921bb5e9e26296a3cdcf2f35757a0eafd87b830e75b0125e4dbea0ec7206da0fc01d9b081329fb555de6ef4"
        "60237dff8be4ba"_hex,
        "7fffffffffffffffffffffff800000cfa7e8594377d414c03821bc582063"_hex,
        "01"_hex, kHybrid, 239}},
    // prime239v3
    {4121, {kFormat, kPrimeField,
        "7fffffffffffffffffffffff7fffffffffff8000000000007fffffffffff"_hex,
        "7fffffffffffffffffffffff7fffffffffff8000000000007ffffffffffc"_hex,
        "255705fa2a306654b1f4cb03d6a750a30c250102d4988717d9ba15ab6d3e"_hex,
        "076768ae8e18bb92cfcf005c949aa2c6d94853d0e660bbf854b1c9505fe95a1607e6898f390c06bc1d552bad226f3b6fcfe48b6e8184"
        "99af18e3ed6cf3"_hex,
        "7fffffffffffffffffffffff7fffff975deb41b3a6057c3c432146526551"_hex,
        "01"_hex, kHybrid, 239}},
    // prime256v1
    {4122, kPrime256v1},
    // P-224
    {4123, kP224},
    // P-384
    {4124, kP384},
    // P-521
    {4125, kP521},
    // K-163
    {4126, {kFormat, kPolynomialBasisField,
        "0800000000000000000000000000000000000000c9"_hex,
        "000000000000000000000000000000000000000001"_hex,
        "000000000000000000000000000000000000000001"_hex,
        "0402fe13c0537bbc11acaa07d793de4e6d5e5c94eee80289070fb05d38ff58321f2e800536d538ccdaa3d9"_hex,
        "04000000000000000000020108a2e0cc0d99f8a5ef"_hex,
        "02"_hex, kUncompressed, 163}},
    // K-163
    {4127, {kFormat, kNormalBasisField,
        "000000a3"_hex,
        "07ffffffffffffffffffffffffffffffffffffffff"_hex,
        "07ffffffffffffffffffffffffffffffffffffffff"_hex,
        "04005679b353caa46825fea2d3713ba450da0c2a45410235b7c6710050689906bac3d9dec76a835591edb2"_hex,
        "04000000000000000000020108a2e0cc0d99f8a5ef"_hex,
        "02"_hex, kUncompressed, 163}},
    // B-163
    {4128, {kFormat, kPolynomialBasisField,
        "0800000000000000000000000000000000000000c9"_hex,
        "000000000000000000000000000000000000000001"_hex,
        "020a601907b8c953ca1481eb10512f78744a3205fd"_hex,
        "0403f0eba16286a2d57ea0991168d4994637e8343e3600d51fbc6c71a0094fa2cdd545b11c5c0c797324f1"_hex,
        "040000000000000000000292fe77e70c12a4234c33"_hex,
        "02"_hex, kUncompressed, 163}},
    // B-163
    {4129, {kFormat, kNormalBasisField,
        "000000a3"_hex,
        "07ffffffffffffffffffffffffffffffffffffffff"_hex,
        "06645f3cacf1638e139c6cd13ef61734fbc9e3d9fb"_hex,
        "0400311103c17167564ace77ccb09c681f886ba54ee80333ac13c6447f2e67613bf7009daf98c87bb50c7f"_hex,
        "040000000000000000000292fe77e70c12a4234c33"_hex,
        "02"_hex, kUncompressed, 163}},
    // K-233
    {4130, {kFormat, kPolynomialBasisField,
        "020000000000000000000000000000000000000004000000000000000001"_hex,
        "000000000000000000000000000000000000000000000000000000000000"_hex,
        "000000000000000000000000000000000000000000000000000000000001"_hex,
        "04017232ba853a7e731af129f22ff4149563a419c26bf50a4c9d6eefad612601db537dece819b7f70f555a67c427a8cd9bf18aeb9b56"
        "e0c11056fae6a3"_hex,
        "8000000000000000000000000000069d5bb915bcd46efb1ad5f173abdf"_hex,
        "04"_hex, kUncompressed, 233}},
    // K-233
    {4131, {kFormat, kNormalBasisField,
        "000000e9"_hex,
        "000000000000000000000000000000000000000000000000000000000000"_hex,
        "01ffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"_hex,
        "0400fde76d9dcd26e643ac26f1aa901aa129784b71fc0722b2d05614d650b300643e317633155c9e0447ba8020a3c43177450ee036d6"
        "33501434cac978"_hex,
        "8000000000000000000000000000069d5bb915bcd46efb1ad5f173abdf"_hex,
        "04"_hex, kUncompressed, 233}},
    // B-233
    {4132, {kFormat, kPolynomialBasisField,
        "020000000000000000000000000000000000000004000000000000000001"_hex,
        "000000000000000000000000000000000000000000000000000000000001"_hex,
        "0066647ede6c332c7f8c0923bb58213b333b20e9ce4281fe115f7d8f90ad"_hex,
        "0400fac9dfcbac8313bb2139f1bb755fef65bc391f8b36f8f8eb7371fd558b01006a08a41903350678e58528bebf8a0beff867a7ca36"
        "716f7e01f81052"_hex,
        "01000000000000000000000000000013e974e72f8a6922031d2603cfe0d7"_hex,
        "02"_hex, kUncompressed, 233}},
    // B-233
    {4133, {kFormat, kNormalBasisField,
        "000000e9"_hex,
        "01ffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"_hex,
        "01a003e0962d4f9a8e407c904a9538163adb825212600c7752ad52233279"_hex,
        "04018b863524b3cdfefb94f2784e0b116faac54404bc9162a363bab84a14c5004925df77bd8b8ff1a5ff519417822bfedf2bbd752644"
        "292c98c7af6e02"_hex,
        "01000000000000000000000000000013e974e72f8a6922031d2603cfe0d7"_hex,
        "02"_hex, kUncompressed, 233}},
    // K-283
    {4134, {kFormat, kPolynomialBasisField,
        "0800000000000000000000000000000000000000000000000000000000000000000010a1"_hex,
        "000000000000000000000000000000000000000000000000000000000000000000000000"_hex,
        "000000000000000000000000000000000000000000000000000000000000000000000001"_hex,
        "040503213f78ca44883f1a3b8162f188e553cd265f23c1567a16876913b0c2ac245849283601ccda380f1c9e318d90f95d07e5426fe8"
        "7e45c0e8184698e45962364e34116177dd2259"_hex,
        "01ffffffffffffffffffffffffffffffffffe9ae2ed07577265dff7f94451e061e163c61"_hex,
        "04"_hex, kUncompressed, 283}},
    // K-283
    {4135, {kFormat, kNormalBasisField,
        "0000011b"_hex,
        "000000000000000000000000000000000000000000000000000000000000000000000000"_hex,
        "07ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"_hex,
        "0403ab9593f8db09fc188f1d7c4ac9fcc3e57fcd3bdb15024b212c70229de5fcd92eb0ea6002118c4755e7345cd8f603ef93b98b106f"
        "e8854ffeb9a3b304634cc83a0e759f0c2686b1"_hex,
        "01ffffffffffffffffffffffffffffffffffe9ae2ed07577265dff7f94451e061e163c61"_hex,
        "04"_hex, kUncompressed, 283}},
    // B-283
    {4136, {kFormat, kPolynomialBasisField,
        "0800000000000000000000000000000000000000000000000000000000000000000010a1"_hex,
        "000000000000000000000000000000000000000000000000000000000000000000000001"_hex,
        "027b680ac8b8596da5a4af8a19a0303fca97fd7645309fa2a581485af6263e313b79a2f5"_hex,
        "0405f939258db7dd90e1934f8c70b0dfec2eed25b8557eac9c80e2e198f8cdbecd86b1205303676854fe24141cb98fe6d4b20d02b451"
        "6ff702350eddb0826779c813f0df45be8112f4"_hex,
        "03ffffffffffffffffffffffffffffffffffef90399660fc938a90165b042a7cefadb307"_hex,
        "02"_hex, kUncompressed, 283}},
    // B-283
    {4137, {kFormat, kNormalBasisField,
        "0000011b"_hex,
        "07ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"_hex,
        "0157261b894739fb5a13503f55f0b3f10c5601166633102201138cc180c0206bdafbc951"_hex,
        "040749468e464ee468634b21f7f61cb700701817e6bc36a2364cb8906e940948eaa463c35d062968bd3b489ac5c9b859da68475c315b"
        "afcdc4ccd0dc905b70f62446f49c052f49c08c"_hex,
        "03ffffffffffffffffffffffffffffffffffef90399660fc938a90165b042a7cefadb307"_hex,
        "02"_hex, kUncompressed, 283}},
    // K-409
    {4138, {kFormat, kPolynomialBasisField,
        "02000000000000000000000000000000000000000000000000000000000000000000000000000000008000000000000000000001"_hex,
        "00000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"_hex,
        "00000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000001"_hex,
        "040060f05f658f49c1ad3ab1890f7184210efd0987e307c84c27accfb8f9f67cc2c460189eb5aaaa62ee222eb1b35540cfe902374601"
        "e369050b7c4e42acba1dacbf04299c3460782f918ea427e6325165e9ea10e3da5f6c42e9c55215aa9ca27a5863ec48d8e0286b"_hex,
        "7ffffffffffffffffffffffffffffffffffffffffffffffffffe5f83b2d4ea20400ec4557d5ed3e3e7ca5b4b5c83b8e01e5fcf"_hex,
        "04"_hex, kUncompressed, 409}},
    // K-409
    {4139, {kFormat, kNormalBasisField,
        "00000199"_hex,
        "00000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"_hex,
        "01ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"_hex,
        "0401b559c7cba2422e3affe13343e808b55e012d726ca0b7e6a63aeafbc1e3a98e10ca0fcf98350c3b7f89a9754a8e1dc0713cec4a01"
        "6d8c42052f07e7713e7490eff318ba1abd6fef8a5433c894b24f5c817aeb79852496fbee803a47bc8a203878ebf1c499afd7d6"_hex,
        "7ffffffffffffffffffffffffffffffffffffffffffffffffffe5f83b2d4ea20400ec4557d5ed3e3e7ca5b4b5c83b8e01e5fcf"_hex,
        "04"_hex, kUncompressed, 409}},
    // B-409
    {4140, {kFormat, kPolynomialBasisField,
        "02000000000000000000000000000000000000000000000000000000000000000000000000000000008000000000000000000001"_hex,
        "00000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000001"_hex,
        "0021a5c2c8ee9feb5c4b9a753b7b476b7fd6422ef1f3dd674761fa99d6ac27c8a9a197b272822f6cd57a55aa4f50ae317b13545f"_hex,
        "04015d4860d088ddb3496b0c6064756260441cde4af1771d4db01ffe5b34e59703dc255a868a1180515603aeab60794e54bb7996a700"
        "61b1cfab6be5f32bbfa78324ed106a7636b9c5a7bd198d0158aa4f5488d08f38514f1fdf4b4f40d2181b3681c364ba0273c706"_hex,
        "010000000000000000000000000000000000000000000000000001e2aad6a612f33307be5fa47c3c9e052f838164cd37d9a21173"_hex,
        "02"_hex, kUncompressed, 409}},
    // B-409
    {4141, {kFormat, kNormalBasisField,
        "00000199"_hex,
        "01ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"_hex,
        "0124d0651c3d3772f7f5a1fe6e715559e2129bdfa04d52f7b6ac7c532cf0ed06f610072d88ad2fdcc50c6fde72843670f8b3742a"_hex,
        "0400ceacbc9f475767d8e69f3b5dfab39813685262bcacf22b84c7b6dd981899e7318c96f0761f77c602c016ced7c548de830d708f01"
        "99d64ba8f089c6db0e0b61e80bb95934afd0caf2e8be76d1c5e9affc7476df49142691ad30390288aa09bcc59c1573aa3c009a"_hex,
        "010000000000000000000000000000000000000000000000000001e2aad6a612f33307be5fa47c3c9e052f838164cd37d9a21173"_hex,
        "02"_hex, kUncompressed, 409}},
    // K-571
    {4142, {kFormat, kPolynomialBasisField,
        "080000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
        "000000000000000000000000000000000425"_hex,
        "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
        "000000000000000000000000000000000000"_hex,
        "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
        "000000000000000000000000000000000001"_hex,
        "04026eb7a859923fbc82189631f8103fe4ac9ca2970012d5d46024804801841ca44370958493b205e647da304db4ceb08cbbd1ba3949"
        "4776fb988b47174dca88c7e2945283a01c89720349dc807f4fbf374f4aeade3bca95314dd58cec9f307a54ffc61efc006d8a2c9d4979"
        "c0ac44aea74fbebbb9f772aedcb620b01a7ba7af1b320430c8591984f601cd4c143ef1c7a3"_hex,
        "020000000000000000000000000000000000000000000000000000000000000000000000131850e1f19a63e4b391a8db917f4138b630"
        "d84be5d639381e91deb45cfe778f637c1001"_hex,
        "04"_hex, kUncompressed, 571}},
    // K-571
    {4143, {kFormat, kNormalBasisField,
        "0000023b"_hex,
        "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
        "000000000000000000000000000000000000"_hex,
        "07ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"
        "ffffffffffffffffffffffffffffffffffff"_hex,
        "04004bb2dba418d0db107adae003427e5d7cc139acb465e5934f0bea2ab2f3622bc29b3d5b9aa7a1fdfd5d8be66057c1008e71e484bc"
        "d98f22bf8476423767367429ef2ec5bc3ebcf7044cbb57de20788d2c952d7b56cf39bd3e89b18984bd124e751ceff4369dd8dac6a59e"
        "6e745df44d8220ce22aa2c852cfcbbef49ebaa98bd2483e33180e04286feaa253050caff60"_hex,
        "020000000000000000000000000000000000000000000000000000000000000000000000131850e1f19a63e4b391a8db917f4138b630"
        "d84be5d639381e91deb45cfe778f637c1001"_hex,
        "04"_hex, kUncompressed, 571}},
    // B-571
    {4144, {kFormat, kPolynomialBasisField,
        "080000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
        "000000000000000000000000000000000425"_hex,
        "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
        "000000000000000000000000000000000001"_hex,
        "02f40e7e2221f295de297117b7f3d62f5c6a97ffcb8ceff1cd6ba8ce4a9a18ad84ffabbd8efa59332be7ad6756a66e294afd185a78ff"
        "12aa520e4de739baca0c7ffeff7f2955727a"_hex,
        "040303001d34b856296c16c0d40d3cd7750a93d1d2955fa80aa5f40fc8db7b2abdbde53950f4c0d293cdd711a35b67fb1499ae600386"
        "14f1394abfa3b4c850d927e1e7769c8eec2d19037bf27342da639b6dccfffeb73d69d78c6c27a6009cbbca1980f8533921e8a684423e"
        "43bab08a576291af8f461bb2a8b3531d2f0485c19b16e2f1516e23dd3c1a4827af1b8ac15b"_hex,
        "03ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffe661ce18ff55987308059b186823851ec7dd"
        "9ca1161de93d5174d66e8382e9bb2fe84e47"_hex,
        "02"_hex, kUncompressed, 571}},
    // B-571
    {4145, {kFormat, kNormalBasisField,
        "0000023b"_hex,
        "07ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"
        "ffffffffffffffffffffffffffffffffffff"_hex,
        "03762d0d47116006179da35688eeaccf591a5cdea75000118d9608c59132d43426101a1dfb3774115f586623f75f00001ce611983c12"
        "75fa31f5bc9f4be1a0f467f01ca885c74777"_hex,
        "0400735e035def5925cc33173eb2a8ce7767522b466d278b650a2916127dfea9d2d361089f0a7a0247a184e1c70d417866e0fe0feb0f"
        "f8f2f3f9176418f97d117e624e2015df1662a8004a36420572616cdf7e606fccadaecfc3b76dab0eb1248dd03fbdfc9cd3242c4726be"
        "579855e812de7ec5c500b4576a24628048b6a72d880062eed0dd34b1096d3acbb6b01a4a97"_hex,
        "03ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffe661ce18ff55987308059b186823851ec7dd"
        "9ca1161de93d5174d66e8382e9bb2fe84e47"_hex,
        "02"_hex, kUncompressed, 571}},
    // P-192, with a derived point in place of the generator
    {4146, WithBasePoint(kPrime192v1,
        "0484ba5d8975ff742df58b5f8969334d670f1ca094bff2039336426d97e590eb8f9c47e8ff31a26c2b0a210510b89a3f06"_hex)},
    // P-224, with a derived point in place of the generator
    {4147, WithBasePoint(kP224,
        "046448f880b1d231baa9b37fceb4ca186a67a0d155ebf457e01c828031846b3ab68f0dd9f24f74ccd0691b47b9c71bbb73215e3659c7"
        "15cbe4"_hex)},
    // P-256, with the point Q of NIST SP 800-90 in place of the generator
    {4148, WithBasePoint(kPrime256v1,
        "04c97445f45cdef9f0d3e05e1e585fc297235b82b5be8ff3efca67c59852018192b28ef557ba31dfcbdd21ac46e2a91e3c304f44cb87"
        "058ada2cb815151e610046"_hex)},
    // P-384, with the point Q of NIST SP 800-90 in place of the generator
    {4149, WithBasePoint(kP384,
        "048e722de3125bddb05580164bfe20b8b432216a62926c57502ceede31c47816edd1e89769124179d0b695106428815065023b1660dd"
        "701d0839fd45eec36f9ee7b32e13b315dc02610aa1b636e346df671f790f84c5e09b05674dbb7e45c803dd"_hex)},
    // P-521, with the point Q of NIST SP 800-90 in place of the generator
    {4150, WithBasePoint(kP521,
        "0401b9fa3e518d683c6b65763694ac8efbaec6fab44f2276171a42726507dd08add4c3b3f4c1ebc5b1222ddba077f722943b24c3edfa"
        "0f85fe24d0c8c01591f0be6f6301f3bdba585295d9a1110d1df1f9430ef8442c5018976ff3437ef91b81dc0b8132c8d5c39c32d0e004"
        "a3092b7d327c0e7a4d26d2c7b69b58f9066652911e457779de"_hex)},
};
// clang-format on

} // namespace

// Looks a curve up by its number and copies its parameters out: 4122 gives prime256v1, and 4148
// the same curve with another base point. If the number is unknown, the result is kEcRefused and
// the descriptor keeps whatever it held before, so the caller must look at the status before using
// it. The table is only read, so calls with separate descriptors can run at the same time.
BigStatus EcGetNamedCurve(std::int32_t id, EcCurveDescriptor& descriptor)
{
    // Compares the number with the id of one row after another, through the member pointer given
    // as projection. The position in the table cannot be computed from the number, because 4110
    // has no row: 4109 is at index 13 but 4111 at index 14, where 4111 - 4096 would give 15. A
    // search also leaves the rows free to be reordered or extended. The table is an array, so the
    // result is a plain pointer to a constant row.
    const auto* const curve = std::ranges::find(EcCurveTable, id, &NamedCurve::id);
    // The end pointer means that no row matched, and it points past the last row, so this test has
    // to come before curve is used. Numbers outside the table end up here, such as 0, a negative
    // one or 4151, and so does the gap at 4110.
    if (curve == std::end(EcCurveTable))
        return kEcRefused;
    // Replaces the descriptor as a whole, so nothing from an earlier lookup is left in it. The
    // caller may alter its own descriptor, as WithBasePoint does with its copy, without affecting
    // the table or later lookups.
    descriptor = curve->descriptor;
    return BigStatus::Ok;
}

} // namespace Tessara::Crypto
