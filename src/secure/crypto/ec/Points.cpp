#include "src/secure/crypto/ec/Points.h"

namespace Tessara::Crypto {
namespace {

// Field arithmetic that remembers its first failure and does nothing after it, so that a formula reads as one.
// The last argument is the result. The last scratch number of the context is its own.
class Field
{
public:
    Field(EcPointContext& context, const EcFieldMethodTable& methods)
        : m_methods(methods), m_prime(context.prime), m_mInv(context.mInv), m_spare(context.scratch.back())
    {
    }

    BigStatus Result() const { return m_status; }

    void Copy(const BigNum& a, BigNum& r) { Run(m_methods.copy, a, r); }
    void Add(const BigNum& a, const BigNum& b, BigNum& r) { Run(m_methods.modAdd, a, b, m_prime, r); }
    void Sub(const BigNum& a, const BigNum& b, BigNum& r) { Run(m_methods.modSub, a, b, m_prime, r); }
    void Mul(const BigNum& a, const BigNum& b, BigNum& r) { Run(m_methods.montMultiply, a, b, m_prime, m_mInv, r); }
    void Square(const BigNum& a, BigNum& r) { Run(m_methods.montSquare, a, m_prime, m_mInv, r); }
    void TwiceUnreduced(const BigNum& a, BigNum& r) { Run(m_methods.add, a, a, r); }

    void Triple(const BigNum& a, BigNum& r)
    {
        Add(a, a, m_spare);
        Add(a, m_spare, r);
    }

    void AddInto(const BigNum& a, BigNum& r)
    {
        Run(m_methods.addInPlace, a, r);
        if (m_methods.compare(r, m_prime) >= 0)
            Run(m_methods.subInPlace, m_prime, r);
    }

    void MulInto(const BigNum& a, BigNum& r)
    {
        Mul(a, r, m_spare);
        Copy(m_spare, r);
    }

    void Halve(BigNum& r)
    {
        if (m_methods.testBit(0, r))
            Run(m_methods.addInPlace, m_prime, r);
        m_methods.shiftRightBits(1, r);
    }

    bool IsZero(const BigNum& a) const { return m_methods.bitLength(a) == 1 && !m_methods.testBit(0, a); }

private:
    template <class Operation, class... Arguments>
    void Run(Operation operation, Arguments&... arguments)
    {
        if (m_status == BigStatus::Ok)
            m_status = operation(arguments...);
    }

    const EcFieldMethodTable& m_methods;
    const BigNum& m_prime;
    const Word m_mInv;
    BigNum& m_spare;
    BigStatus m_status = BigStatus::Ok;
};

bool IsThreeBelow(Bytes a, Bytes prime)
{
    if (a.size() != prime.size())
        return false;
    std::uint32_t carry = 3;
    for (std::size_t i = a.size(); i-- > 0; carry >>= 8)
    {
        carry += a[i];
        if (static_cast<std::uint8_t>(carry) != prime[i])
            return false;
    }
    return carry == 0;
}

// The doubling term for a coefficient that is not 0; null stands for 1.
BigStatus TermWithCoefficient(EcPointContext& context, const EcPoint& point, const BigNum* a,
                              const EcFieldMethodTable& methods, BigNum& slope)
{
    KIT_TRY(EcDoublingTermA0(context, point, methods, slope));

    BigNum& zSquared = context.scratch[1];
    BigNum& addend = context.scratch[2];
    Field field(context, methods);
    field.Square(point.z, zSquared);
    field.Square(zSquared, addend);
    if (a)
        field.MulInto(*a, addend);
    field.AddInto(addend, slope);
    return field.Result();
}

} // namespace

EcCoefficientKind EcChooseDoublingTerm(Bytes a, Bytes prime, EcDoublingTerm& term)
{
    if (!a.empty() && a.back() <= 1 && WithoutLeadingZeros(a).size() <= 1)
    {
        term = a.back() == 0 ? EcDoublingTermA0 : EcDoublingTermA1;
        return a.back() == 0 ? EcCoefficientKind::Zero : EcCoefficientKind::One;
    }
    const bool minusThree = IsThreeBelow(a, prime);
    term = minusThree ? EcDoublingTermAMinus3 : EcDoublingTermGeneral;
    return minusThree ? EcCoefficientKind::MinusThree : EcCoefficientKind::General;
}

BigStatus EcDoublingTermGeneral(EcPointContext& context, const EcPoint& point, const EcFieldMethodTable& methods,
                                BigNum& slope)
{
    return TermWithCoefficient(context, point, &context.a, methods, slope);
}

BigStatus EcDoublingTermA0(EcPointContext& context, const EcPoint& point, const EcFieldMethodTable& methods,
                           BigNum& slope)
{
    BigNum& xSquared = context.scratch[1];
    Field field(context, methods);
    field.Square(point.x, xSquared);
    field.Triple(xSquared, slope);
    return field.Result();
}

BigStatus EcDoublingTermA1(EcPointContext& context, const EcPoint& point, const EcFieldMethodTable& methods,
                           BigNum& slope)
{
    return TermWithCoefficient(context, point, nullptr, methods, slope);
}

// 3 (X - Z^2) (X + Z^2)
BigStatus EcDoublingTermAMinus3(EcPointContext& context, const EcPoint& point, const EcFieldMethodTable& methods,
                                BigNum& slope)
{
    BigNum& sum = context.scratch[1];
    BigNum& product = context.scratch[2];
    Field field(context, methods);
    field.Square(point.z, sum);
    field.Sub(point.x, sum, product);
    field.AddInto(point.x, sum);
    field.MulInto(sum, product);
    field.Triple(product, slope);
    return field.Result();
}

// The letters here and in EcAdd are those of IEEE 1363, annex A.10.
BigStatus EcDouble(EcPointContext& context, EcPoint& point, const EcFieldMethodTable& methods)
{
    if (!point.present)
        return BigStatus::Ok;

    [[maybe_unused]] auto& [m, s, t, first, second, spare] = context.scratch;
    KIT_TRY(context.doublingTerm(context, point, methods, m));

    Field field(context, methods);
    field.Mul(point.y, point.z, first);
    field.Add(first, first, point.z); // Z = 2 Y Z

    field.Square(point.y, first);
    field.Add(first, first, second);
    field.Mul(point.x, second, first);
    field.Add(first, first, s); // S = 4 X Y^2
    field.Square(second, first);
    field.Add(first, first, t); // T = 8 Y^4

    field.Square(m, first);
    field.Add(s, s, second);
    field.Sub(first, second, point.x); // X = M^2 - 2 S

    field.Sub(s, point.x, first);
    field.Mul(m, first, second);
    field.Sub(second, t, point.y); // Y = M (S - X) - T
    return field.Result();
}

BigStatus EcAdd(EcPointContext& context, const EcPoint& added, bool zIsOne, EcPoint& sum,
                const EcFieldMethodTable& methods)
{
    if (!added.present)
        return BigStatus::Ok;

    Field field(context, methods);
    if (!sum.present)
    {
        sum.present = true;
        field.Copy(added.x, sum.x);
        field.Copy(added.y, sum.y);
        field.Copy(zIsOne ? context.one : added.z, sum.z);
        return field.Result();
    }

    // Both points are brought to one Z. `sum` stays the same point throughout, so it can still be doubled.
    [[maybe_unused]] auto& [t, m, w, r, work, spare] = context.scratch;
    field.Square(sum.z, work);
    field.Mul(added.x, work, t); // U1
    field.MulInto(sum.z, work);
    field.Mul(added.y, work, m); // S1
    if (!zIsOne)
    {
        field.Square(added.z, work);
        field.MulInto(work, sum.x); // U0
        field.MulInto(added.z, work);
        field.MulInto(work, sum.y); // S0
        field.MulInto(added.z, sum.z);
    }
    field.Sub(t, sum.x, w); // W = U1 - U0
    field.Sub(m, sum.y, r); // R = S1 - S0
    KIT_TRY(field.Result());
    if (field.IsZero(w))
    {
        sum.present = field.IsZero(r); // equal points, or else opposite ones
        return methods.doublePoint(context, sum, methods);
    }

    field.AddInto(sum.x, t); // T = U0 + U1
    field.AddInto(sum.y, m); // M = S0 + S1
    field.MulInto(w, sum.z);
    field.Square(w, work);
    field.MulInto(work, t); // T W^2
    field.MulInto(work, m);
    field.MulInto(w, m); // M W^3

    field.Square(r, work);
    field.Sub(work, t, sum.x); // X = R^2 - T W^2

    BigNum& v = w;
    field.TwiceUnreduced(sum.x, work);
    field.Sub(t, work, v); // V = T W^2 - 2 X
    field.MulInto(r, v);
    field.Sub(v, m, sum.y);
    field.Halve(sum.y); // Y = (V R - M W^3) / 2
    return field.Result();
}

// The Montgomery square leaves a factor 1 / R in both scales, which takes the coordinates out of Montgomery form.
BigStatus EcToAffine(EcPointContext& context, const EcPoint& point, BigNum& x, BigNum& y,
                     const EcFieldMethodTable& methods)
{
    const BigNum& prime = context.prime;
    BigNum& scale = context.scratch[0];
    BigNum& inverse = context.scratch[1];
    BigNum& cubedScale = context.scratch[2];
    KIT_TRY(methods.montLeave(point.z, prime, context.mInv, scale));
    KIT_TRY(methods.modInverse(scale, prime, inverse));
    KIT_TRY(methods.montSquare(inverse, prime, context.mInv, scale));
    KIT_TRY(methods.modMul(scale, inverse, prime, cubedScale));
    KIT_TRY(methods.modScale(point.x, scale, prime, x));
    return methods.modScale(point.y, cubedScale, prime, y);
}

} // namespace Tessara::Crypto
