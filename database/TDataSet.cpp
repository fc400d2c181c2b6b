/*
 * Keeps a table in memory as separately allocated rows. FRegistros owns the rows in natural order,
 * FVisao points to the same rows as the filter and the order show them, and FAtual is an index
 * into FVisao. Fields read through ValorCampo, which picks a forced row, the edit buffer or the
 * current row; writes go to FEdicao, and Post encodes that buffer into a new row. A change of
 * filter or order rebuilds FVisao from FRegistros with Reconstruir, while single posts and deletes
 * adjust it in place. Data sources hear of changes through DataEvent, which stays silent while
 * controls are disabled.
 */
#include "TDataSet.h"

#include <QDataStream>
#include <QFile>
#include <QBuffer>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string_view>

#include "SysUtils.h"
#include "TDataSetFiltro.h"
#include "TDataSource.h"

// A row: its identity, the size of its data and, right after, the data: a null
// bitmap, one fixed slot per field (integers, doubles, or offset and length of
// text and blobs) and the variable part. Text that fits Latin-1 is kept one
// byte a character; other text as UTF-16, flagged in the length's high bit.
struct TDataSet::TRegistro {
    // Serves as the bookmark of the row. An edited row is re-encoded under the same id, so
    // bookmarks survive a Post; 0 is what GetBookmark gives for no row.
    quint64 id;
    // Counts the bytes behind the header, fixed part plus variable part, and not the header
    // itself.
    quint32 tamanho;
    // The data starts where the struct ends, so a row must be allocated as sizeof(TRegistro) +
    // tamanho bytes in one piece.
    unsigned char *Dados() { return reinterpret_cast<unsigned char *>(this + 1); }
    const unsigned char *Dados() const { return reinterpret_cast<const unsigned char *>(this + 1); }
};

// Where one field sits in a row, indexed as FFields is. The offset counts from Dados() and is not
// aligned. A boolean, a 32-bit integer and a text make a bitmap of 1 byte, slots at 1, 2 and 6,
// and a fixed part of 14 bytes.
struct TDataSet::TCampoLayout {
    TArmazenamento arm;
    int offset;
};

namespace {
// The other 31 bits hold a length in bytes, not characters: three characters outside Latin-1 are
// stored as 0x80000006.
constexpr quint32 kUtf16 = 0x80000000u;
constexpr quint32 kMagico = 0x5A445331u;  // "ZDS1"

// These sizes must agree with what Codificar writes and LerDoRegistro reads. The 8 covers 64-bit
// integers, doubles and the pair of 32-bit offset and length.
int TamanhoSlot(TArmazenamento a)
{
    switch (a) {
    case TArmazenamento::Logico: return 1;
    case TArmazenamento::Inteiro32: return 4;
    default: return 8;
    }
}

// One character above 0xFF sends the whole text to UTF-16. Codificar asks twice, once to measure
// and once to write, and relies on getting the same answer.
bool CabeEmLatin1(const QString &s)
{
    const char16_t *p = reinterpret_cast<const char16_t *>(s.utf16());
    for (qsizetype i = 0, n = s.size(); i < n; ++i)
        if (p[i] > 0xFF)
            return false;
    return true;
}

// Slots follow each other without padding, so a value is copied out byte by byte instead of being
// read through a cast pointer.
template <class T> T Ler(const unsigned char *p)
{
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

int Sinal(qint64 a, qint64 b) { return a < b ? -1 : (a > b ? 1 : 0); }
int Sinal(double a, double b) { return a < b ? -1 : (a > b ? 1 : 0); }

// Restores the forced reading row on every way out.
template <class T> struct TRestaura {
    T &ref;
    // Keeping the previous value, rather than resetting to null, lets forced reads nest: a filter
    // evaluated inside another forced read gives the outer row back.
    T antigo;
    explicit TRestaura(T &r, T novo) : ref(r), antigo(r) { ref = novo; }
    ~TRestaura() { ref = antigo; }
};

// Splits a list of names on semicolons, dropping blanks: " ID ; ;NOME" gives ID and NOME, and an
// empty text gives an empty list.
QStringList ListaCampos(const QString &pCampos)
{
    QStringList r;
    for (const QString &c : pCampos.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString t = c.trimmed();
        if (!t.isEmpty())
            r << t;
    }
    return r;
}
}  // namespace

// ---- TIndexDefs -------------------------------------------------------------

int TIndexDefs::IndexOf(const QString &pName) const
{
    for (int i = 0; i < int(FItems.size()); ++i)
        if (FItems[i].Name.compare(pName, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// The result points into FItems, so it must not be kept across an Add or a Delete.
TIndexDef *TIndexDefs::Find(const QString &pName)
{
    const int i = IndexOf(pName);
    return i < 0 ? nullptr : &FItems[i];
}

TIndexDef &TIndexDefs::Add(const QString &pName, const QString &pFields, TIndexOptions pOptions,
                           const QString &pDescFields)
{
    TIndexDef d;
    d.Name = pName;
    d.Fields = pFields;
    d.Options = pOptions;
    d.DescFields = pDescFields;
    const int i = IndexOf(pName);
    if (i >= 0) {
        // Redefining a name, whatever its case, replaces the entry where it stands, so a name
        // occurs once and the other positions do not move.
        FItems[i] = d;
        return FItems[i];
    }
    FItems.push_back(d);
    return FItems.back();
}

// ---- construction -----------------------------------------------------------

TDataSet::TDataSet(TComponent *AOwner) : TComponent(AOwner), FFieldDefs(this) {}

TDataSet::~TDataSet()
{
    // Its data sources and helpers go before the rows they look at.
    DestroyComponents();
    // Sources that outlive the dataset lose their pointer to it here.
    for (TDataSource *s : FDataSources)
        s->FDataSet = nullptr;
    LiberarRegistros();
}

// Rows are freed through FRegistros alone. FVisao holds the same pointers and is just emptied;
// freeing through it too would release rows twice, and would miss those the filter hides.
void TDataSet::LiberarRegistros()
{
    for (TRegistro *r : FRegistros)
        std::free(r);
    FRegistros.clear();
    FVisao.clear();
    FAtual = -1;
    FEof = FBof = true;
    MudouVisao(mvGeral);
}

// The version tells a reader that the view changed, and the record says how. Just the latest
// change is kept, so a reader more than one version behind has to read the whole view again.
void TDataSet::MudouVisao(TTipoMudancaVisao pTipo, int pDe, int pPara)
{
    ++FVersaoVisao;
    FMudancaVisao = {pTipo, pDe, pPara};
}

void TDataSet::DatabaseError(const QString &pMensagem) const
{
    throw EDatabaseError(Name().isEmpty() ? pMensagem : Name() + QStringLiteral(": ") + pMensagem);
}

void TDataSet::CheckActive() const
{
    if (!Active())
        DatabaseError(QStringLiteral("Cannot perform this operation on a closed dataset"));
}

TField *TDataSet::FindField(const QString &pName) const
{
    return FFields.FindField(pName.trimmed());
}

TField *TDataSet::FieldByName(const QString &pName) const
{
    TField *f = FindField(pName);
    if (!f)
        DatabaseError(QStringLiteral("Field '%1' not found").arg(pName));
    return f;
}

// Numbers start at 1, unlike the indexes used elsewhere here: 1 is FFields[0], and 0 or a number
// above the count gives null.
TField *TDataSet::FieldByNumber(int pFieldNo) const
{
    return pFieldNo >= 1 && pFieldNo <= FFields.Count() ? FFields[pFieldNo - 1] : nullptr;
}

QStringList TDataSet::FieldNames() const
{
    QStringList r;
    for (int i = 0; i < FFields.Count(); ++i)
        r << FFields[i]->FieldName();
    return r;
}

// Replaces every TField, so pointers to the earlier ones die here. Rows can be read only with the
// layout they were encoded with, which is why callers close the dataset first.
void TDataSet::CriarCampos()
{
    FFields.FItems.clear();
    FLayout.clear();
    const int n = FFieldDefs.Count();
    // The null bitmap takes one bit per field, rounded up to whole bytes: 8 fields need 1 byte, 9
    // need 2.
    int offset = (n + 7) / 8;
    for (int i = 0; i < n; ++i) {
        const TFieldDef &d = FFieldDefs.Items(i);
        // The field, its layout entry and its place in FEdicao share the index i; the rest of the
        // class counts on that.
        FFields.FItems.push_back(std::make_unique<TField>(this, d, i));
        const TArmazenamento a = ArmazenamentoDe(d.DataType());
        FLayout.push_back({a, offset});
        offset += TamanhoSlot(a);
    }
    FTamanhoFixo = offset;
    FEdicao.assign(n, TValorCampo());
}

// ---- row buffers ------------------------------------------------------------

bool TDataSet::NuloNoRegistro(const TRegistro *pReg, int pField) const
{
    // A set bit means null. Field 10 is looked up in byte 1 (10 >> 3) with mask 4 (1 << 2).
    return pReg->Dados()[pField >> 3] & (1u << (pField & 7));
}

// Fills just the member of pValor that belongs to the field's storage. The others may still hold
// what an earlier read left, because callers reuse one TValorCampo for many fields.
void TDataSet::LerDoRegistro(const TRegistro *pReg, int pField, TValorCampo &pValor) const
{
    if (NuloNoRegistro(pReg, pField)) {
        pValor.nulo = true;
        pValor.i = 0;
        pValor.d = 0;
        pValor.s.clear();
        pValor.b.clear();
        return;
    }
    pValor.nulo = false;
    const TCampoLayout &l = FLayout[pField];
    const unsigned char *p = pReg->Dados() + l.offset;
    switch (l.arm) {
    case TArmazenamento::Logico: pValor.i = *p ? 1 : 0; break;
    case TArmazenamento::Inteiro32: pValor.i = Ler<qint32>(p); break;
    case TArmazenamento::Inteiro64: pValor.i = Ler<qint64>(p); break;
    case TArmazenamento::Real: pValor.d = Ler<double>(p); break;
    case TArmazenamento::Texto: {
        const quint32 off = Ler<quint32>(p), len = Ler<quint32>(p + 4);
        const unsigned char *t = pReg->Dados() + off;
        if (len & kUtf16) {
            // The flag is masked off before halving, since the length counts bytes and QString
            // wants characters.
            const int chars = int((len & ~kUtf16) / 2);
            pValor.s = QString(chars, Qt::Uninitialized);
            std::memcpy(pValor.s.data(), t, size_t(chars) * 2);
        } else {
            pValor.s = QString::fromLatin1(reinterpret_cast<const char *>(t), qsizetype(len));
        }
        break;
    }
    case TArmazenamento::Bytes: {
        const quint32 off = Ler<quint32>(p), len = Ler<quint32>(p + 4);
        pValor.b = QByteArray(reinterpret_cast<const char *>(pReg->Dados() + off), qsizetype(len));
        break;
    }
    }
}

// Builds a row in two passes, first adding up the variable part and then writing it, so that one
// allocation holds everything. The caller owns the result and releases it with std::free. pValores
// needs an entry for each field of the layout.
TDataSet::TRegistro *TDataSet::Codificar(const std::vector<TValorCampo> &pValores, quint64 pId) const
{
    const int n = int(FLayout.size());
    size_t variavel = 0;
    for (int i = 0; i < n; ++i) {
        const TValorCampo &v = pValores[i];
        if (v.nulo)
            continue;
        if (FLayout[i].arm == TArmazenamento::Texto)
            variavel += CabeEmLatin1(v.s) ? size_t(v.s.size()) : size_t(v.s.size()) * 2;
        else if (FLayout[i].arm == TArmazenamento::Bytes)
            variavel += size_t(v.b.size());
    }
    const size_t tamanho = size_t(FTamanhoFixo) + variavel;
    auto *r = static_cast<TRegistro *>(std::malloc(sizeof(TRegistro) + tamanho));
    if (!r)
        throw std::bad_alloc();
    r->id = pId;
    r->tamanho = quint32(tamanho);
    unsigned char *d = r->Dados();
    // The bitmap bits are only ever switched on below, so they must start at zero. Slots of null
    // fields stay zero too, which keeps stray memory out of what SaveToStream writes.
    std::memset(d, 0, size_t(FTamanhoFixo));
    // Offsets of text and blobs count from Dados(), not from the start of the variable part. With
    // a fixed part of 14, a first text "Ana" lies at 14 and the next value at 17.
    quint32 pos = quint32(FTamanhoFixo);
    for (int i = 0; i < n; ++i) {
        const TValorCampo &v = pValores[i];
        if (v.nulo) {
            d[i >> 3] |= (1u << (i & 7));
            continue;
        }
        unsigned char *p = d + FLayout[i].offset;
        switch (FLayout[i].arm) {
        case TArmazenamento::Logico: *p = v.i ? 1 : 0; break;
        case TArmazenamento::Inteiro32: { const qint32 x = qint32(v.i); std::memcpy(p, &x, 4); break; }
        case TArmazenamento::Inteiro64: std::memcpy(p, &v.i, 8); break;
        case TArmazenamento::Real: std::memcpy(p, &v.d, 8); break;
        case TArmazenamento::Texto: {
            quint32 len;
            if (CabeEmLatin1(v.s)) {
                const char16_t *c = reinterpret_cast<const char16_t *>(v.s.utf16());
                for (qsizetype k = 0; k < v.s.size(); ++k)
                    d[pos + k] = static_cast<unsigned char>(c[k]);
                len = quint32(v.s.size());
                std::memcpy(p + 4, &len, 4);
            } else {
                len = quint32(v.s.size()) * 2;
                std::memcpy(d + pos, v.s.utf16(), len);
                // The flag goes into the stored length alone; pos must advance by the plain byte
                // count.
                const quint32 marcado = len | kUtf16;
                std::memcpy(p + 4, &marcado, 4);
            }
            std::memcpy(p, &pos, 4);
            pos += len;
            break;
        }
        case TArmazenamento::Bytes: {
            const quint32 len = quint32(v.b.size());
            std::memcpy(d + pos, v.b.constData(), len);
            std::memcpy(p, &pos, 4);
            std::memcpy(p + 4, &len, 4);
            pos += len;
            break;
        }
        }
    }
    return r;
}

// Counts the two pointer lists by their capacity and each row with its header. What the allocator
// adds per block is not included.
qint64 TDataSet::MemoriaRegistros() const
{
    qint64 total = qint64(FRegistros.capacity() + FVisao.capacity()) * qint64(sizeof(void *));
    for (const TRegistro *r : FRegistros)
        total += qint64(sizeof(TRegistro) + r->tamanho);
    return total;
}

// ---- current values ---------------------------------------------------------

TDataSet::TRegistro *TDataSet::Atual() const
{
    // Looks at the cursor and not at the state: during an edit it gives the stored row, and during
    // an insert the row the cursor was on before.
    return FAtual >= 0 && FAtual < int(FVisao.size()) ? FVisao[FAtual] : nullptr;
}

// The order of the tests matters. A forced row wins over the edit buffer, so filters, Lookup and
// ValueAt can read any row through the ordinary fields even while another is being edited. Stored
// values are decoded into FLido, which the next call overwrites, so the reference must be used or
// copied at once.
const TValorCampo &TDataSet::ValorCampo(int pField) const
{
    if (FLeituraForcada) {
        LerDoRegistro(FLeituraForcada, pField, FLido);
        return FLido;
    }
    if (FState == dsEdit || FState == dsInsert)
        return FEdicao[pField];
    const TRegistro *r = Atual();
    if (!r) {
        FLido = TValorCampo();
        return FLido;
    }
    LerDoRegistro(r, pField, FLido);
    return FLido;
}

// Gives the value as stored before the current edit. That works because an edit touches FEdicao
// alone until Post; forcing the stored row makes the field read past the buffer.
Variant TDataSet::ValorAntigo(int pField) const
{
    if (FState == dsInsert)
        return Variant::Null();
    const TRegistro *r = Atual();
    if (!r)
        return Variant::Null();
    TRestaura<const TRegistro *> g(FLeituraForcada, r);
    return FFields[pField]->AsVariant();
}

void TDataSet::GravarValor(int pField, TValorCampo &&pValor)
{
    TField *f = FFields[pField];
    if (FState != dsEdit && FState != dsInsert)
        DatabaseError(QStringLiteral("Dataset not in edit or insert mode"));
    if (f->ReadOnly())
        throw EDatabaseError(QStringLiteral("Field '%1' cannot be modified").arg(f->DisplayName()));
    TValorCampo antigo = std::move(FEdicao[pField]);
    // The new value goes in before OnValidate runs, so the handler can read it from the field
    // itself. If the handler throws, the old value returns and FModified is left as it was.
    FEdicao[pField] = std::move(pValor);
    if (f->OnValidate) {
        try {
            f->OnValidate(f);
        } catch (...) {
            FEdicao[pField] = std::move(antigo);
            throw;
        }
    }
    FModified = true;
    // By now the value is accepted: an exception from OnChange leaves it in place, with FModified
    // set.
    if (f->OnChange)
        f->OnChange(f);
    DataEvent(deFieldChange, f);
}

// ---- the visible order ------------------------------------------------------

bool TDataSet::Aceita(const TRegistro *pReg) const
{
    // Runs the compiled filter first and OnFilterRecord second; a row has to pass both. With
    // FFiltered off, or neither present, every row is accepted.
    if (!FFiltered || (!FFiltro && !OnFilterRecord))
        return true;
    // Both the filter and the handler read through the dataset's own fields, so the row being
    // tested has to stand in for the current one.
    TRestaura<const TRegistro *> g(FLeituraForcada, pReg);
    if (FFiltro && !FFiltro->Avaliar(*this, FFilterOptions))
        return false;
    if (OnFilterRecord) {
        // A handler that does not touch the flag keeps the row.
        bool aceito = true;
        OnFilterRecord(const_cast<TDataSet *>(this), aceito);
        return aceito;
    }
    return true;
}

// Compares the encoded rows directly and decodes just for text that ignores case or has UTF-16 on
// either side. The result is turned round at the end for a descending field, nulls included, so
// they come last there.
int TDataSet::ComparaCampo(const TRegistro *pA, const TRegistro *pB, const TOrdemCampo &pOrdem) const
{
    const int i = pOrdem.campo;
    const bool na = NuloNoRegistro(pA, i), nb = NuloNoRegistro(pB, i);
    int c;
    if (na || nb) {
        c = na == nb ? 0 : (na ? -1 : 1);  // nulls first
    } else {
        const TCampoLayout &l = FLayout[i];
        const unsigned char *a = pA->Dados() + l.offset, *b = pB->Dados() + l.offset;
        switch (l.arm) {
        case TArmazenamento::Logico: c = Sinal(qint64(*a), qint64(*b)); break;
        case TArmazenamento::Inteiro32: c = Sinal(qint64(Ler<qint32>(a)), qint64(Ler<qint32>(b))); break;
        case TArmazenamento::Inteiro64: c = Sinal(Ler<qint64>(a), Ler<qint64>(b)); break;
        case TArmazenamento::Real: c = Sinal(Ler<double>(a), Ler<double>(b)); break;
        default: {
            const quint32 la = Ler<quint32>(a + 4), lb = Ler<quint32>(b + 4);
            if (l.arm == TArmazenamento::Bytes || (!pOrdem.semCaixa && !(la & kUtf16) && !(lb & kUtf16))) {
                // Latin-1 bytes sort as their UTF-16 code units do.
                const unsigned char *ta = pA->Dados() + Ler<quint32>(a), *tb = pB->Dados() + Ler<quint32>(b);
                const int m = int(std::min(la, lb));
                // The common length is compared first, then the lengths: "ANA" comes before "ANAB"
                // because the first three bytes tie and 3 < 4.
                const int r = std::memcmp(ta, tb, size_t(m));
                c = r != 0 ? (r < 0 ? -1 : 1) : Sinal(qint64(la), qint64(lb));
            } else {
                TValorCampo va, vb;
                LerDoRegistro(pA, i, va);
                LerDoRegistro(pB, i, vb);
                const int r = va.s.compare(vb.s, pOrdem.semCaixa ? Qt::CaseInsensitive : Qt::CaseSensitive);
                c = r < 0 ? -1 : (r > 0 ? 1 : 0);
            }
        }
        }
    }
    return pOrdem.desc ? -c : c;
}

// The first field that differs decides. Zero means a tie on all order fields, not that the rows
// are the same.
int TDataSet::ComparaRegistros(const TRegistro *pA, const TRegistro *pB) const
{
    for (const TOrdemCampo &o : FOrdem) {
        const int c = ComparaCampo(pA, pB, o);
        if (c != 0)
            return c;
    }
    return 0;
}

namespace {
// One sort-key cell per row and order field, built once before sorting so the
// comparisons run over a compact array instead of decoding row buffers.
// Numbers become an unsigned key that orders as the value does; text keeps its
// first four code units in the key and the whole (folded) text in an arena.
struct TCelulaOrdem {
    // Holds the number itself in sortable form, or the first four code units of the text.
    quint64 chave;
    // Index into the arena in code units; unused for numbers and nulls.
    quint32 off;
    quint32 len;   // kNuloOrdem / kInexato flags in the high bits
};
constexpr quint32 kNuloOrdem = 0x80000000u;
constexpr quint32 kInexato = 0x40000000u;   // decided by the row buffers
// The low 30 bits are the length; a length may be used as such only when neither flag is set, or
// after this mask.
constexpr quint32 kTamanho = 0x3FFFFFFFu;

// Flipping the sign bit makes an unsigned comparison follow the signed order: -1 becomes
// 0x7FFFFFFFFFFFFFFF, just below 0, which becomes 0x8000000000000000.
quint64 ChaveInteiro(qint64 v) { return quint64(v) ^ (quint64(1) << 63); }

quint64 ChaveReal(double v)
{
    if (v == 0)
        v = 0;  // -0.0 sorts with 0.0
    quint64 b;
    std::memcpy(&b, &v, 8);
    // The bits of positive doubles already grow with the value, so they just move to the upper
    // half. Those of negative ones grow with the magnitude and are inverted: -2.0 gives 0x3FFF...,
    // -1.0 gives 0x400F... and 1.0 gives 0xBFF0..., in rising order.
    return (b >> 63) ? ~b : (b | (quint64(1) << 63));
}

// Packs four code units with the first in the highest bits, so comparing keys compares the text
// from the left. Missing units become zeros: "AB" gives 0x0041004200000000.
quint64 Prefixo(const char16_t *p, quint32 n)
{
    quint64 k = 0;
    for (quint32 i = 0; i < 4; ++i)
        k = (k << 16) | (i < n ? quint64(p[i]) : 0);
    return k;
}
}  // namespace

// Sorts pLinhas by FOrdem, leaving tied rows in the order they came in. It works in stages: fill a
// cell per row and field, shorten text to its differing part, drop columns that decide nothing,
// then sort light items and rebuild the list from them. pLinhas stays untouched until the final
// swap, which the comparisons need, as they may go back to the rows through it.
void TDataSet::OrdenarVisao(std::vector<TRegistro *> &pLinhas) const
{
    const size_t n = pLinhas.size(), nc = FOrdem.size();
    if (n < 2)
        return;
    // Row r and order field c meet at r * nc + c, so the cells of one row lie together.
    std::vector<TCelulaOrdem> celulas(n * nc);
    std::vector<char16_t> arena;
    TValorCampo v;
    for (size_t c = 0; c < nc; ++c) {
        const TOrdemCampo &o = FOrdem[c];
        const TCampoLayout &l = FLayout[o.campo];
        const bool texto = l.arm == TArmazenamento::Texto || l.arm == TArmazenamento::Bytes;
        for (size_t r = 0; r < n; ++r) {
            const TRegistro *reg = pLinhas[r];
            TCelulaOrdem &cel = celulas[r * nc + c];
            cel.off = 0;
            cel.len = 0;
            cel.chave = 0;
            if (NuloNoRegistro(reg, o.campo)) {
                cel.len = kNuloOrdem;
                continue;
            }
            const unsigned char *p = reg->Dados() + l.offset;
            if (!texto) {
                switch (l.arm) {
                case TArmazenamento::Logico: cel.chave = *p ? 1 : 0; break;
                case TArmazenamento::Inteiro32: cel.chave = ChaveInteiro(Ler<qint32>(p)); break;
                case TArmazenamento::Inteiro64: cel.chave = ChaveInteiro(Ler<qint64>(p)); break;
                default: {
                    const double d = Ler<double>(p);
                    cel.chave = ChaveReal(d);
                    if (std::isnan(d))
                        cel.len = kInexato;
                }
                }
                continue;
            }
            // Text and bytes: code units into the arena, folded when the order ignores case.
            const quint32 tam = Ler<quint32>(p + 4);
            const unsigned char *t = reg->Dados() + Ler<quint32>(p);
            const size_t inicio = arena.size();
            bool inexato = false;
            if (l.arm == TArmazenamento::Texto && (tam & kUtf16)) {
                const quint32 m = (tam & ~kUtf16) / 2;
                arena.resize(inicio + m);
                std::memcpy(arena.data() + inicio, t, size_t(m) * 2);
            } else {
                // Latin-1 bytes are widened to code units, so rows stored in either form compare
                // alike in the arena.
                arena.resize(inicio + tam);
                for (quint32 k = 0; k < tam; ++k)
                    arena[inicio + k] = char16_t(t[k]);
            }
            const quint32 m = quint32(arena.size() - inicio);
            if (o.semCaixa && l.arm == TArmazenamento::Texto) {
                for (quint32 k = 0; k < m; ++k) {
                    char16_t &ch = arena[inicio + k];
                    // The rest of this text stays unfolded, which does no harm: a cell marked
                    // inexact is never compared through the arena.
                    if (QChar::isSurrogate(ch)) {
                        inexato = true;  // folding pairs is left to the full comparison
                        break;
                    }
                    ch = QChar::toCaseFolded(ch);
                }
            }
            if (m > kTamanho)
                inexato = true;
            cel.off = quint32(inicio);
            cel.len = (m & kTamanho) | (inexato ? kInexato : 0);
        }
        if (!texto)
            continue;
        // Codes like "CLIENTE 123" share a long start: the keys begin after the
        // part every exactly-compared value of this column has in common.
        const char16_t *ref = nullptr;
        quint32 comum = 0;
        for (size_t r = 0; r < n; ++r) {
            const TCelulaOrdem &cel = celulas[r * nc + c];
            if (cel.len & (kNuloOrdem | kInexato))
                continue;
            const quint32 m = cel.len & kTamanho;
            const char16_t *t = arena.data() + cel.off;
            if (!ref) {
                ref = t;
                // The first exact value starts as the common part in full, and each later one can
                // only shorten it. For "CLIENTE 123" and "CLIENTE 145" it ends at the 9 units of
                // "CLIENTE 1", so the keys are built from "23" and "45".
                comum = m;
                continue;
            }
            quint32 k = 0;
            const quint32 lim = std::min(comum, m);
            while (k < lim && t[k] == ref[k])
                ++k;
            comum = k;
            if (comum == 0)
                break;
        }
        for (size_t r = 0; r < n; ++r) {
            TCelulaOrdem &cel = celulas[r * nc + c];
            // These cells keep their offset and key as they are, since nulls and inexact values
            // are decided without them.
            if (cel.len & (kNuloOrdem | kInexato))
                continue;
            // Taking the same start off all exact values does not change their order. Flags are
            // absent in len here, so the plain subtraction is sound.
            cel.off += comum;
            cel.len -= comum;
            cel.chave = Prefixo(arena.data() + cel.off, cel.len);
        }
    }
    // Offsets are kept in 32 bits and would have wrapped beyond this size, so the sort gives up
    // before any row has moved.
    if (arena.size() > 0xFFFFFFFFu)
        throw std::bad_alloc();
    // A column holding one whole value in every row cannot change the order.
    std::vector<size_t> ativos;
    for (size_t c = 0; c < nc; ++c) {
        const TCelulaOrdem &p0 = celulas[c];
        // Equal cells prove equal values only if the key holds everything: a null, a number, or a
        // text with at most four units left. A longer text might differ after the key, so its
        // column stays active.
        bool constante = !(p0.len & kInexato) && (p0.len & kNuloOrdem || (p0.len & kTamanho) <= 4);
        for (size_t r = 1; constante && r < n; ++r) {
            const TCelulaOrdem &x = celulas[r * nc + c];
            // The flags are part of len, so a null or inexact cell among ordinary ones ends the
            // match too.
            constante = x.len == p0.len && x.chave == p0.chave;
        }
        if (!constante)
            ativos.push_back(c);
    }
    if (ativos.empty())
        return;  // every row ties: the natural order stands
    const char16_t *a16 = arena.data();
    // Orders two cells of column c; nulls first, the direction left to the caller.
    auto compara = [&](const TCelulaOrdem &x, const TCelulaOrdem &y, size_t c, quint32 a, quint32 b) {
        const bool nx = x.len & kNuloOrdem, ny = y.len & kNuloOrdem;
        if (nx || ny)
            return nx == ny ? 0 : (nx ? -1 : 1);
        // One inexact side is enough to go back to the stored rows. The direction is passed as
        // ascending because the caller applies it; passing the real one would reverse the result
        // twice.
        if ((x.len | y.len) & kInexato)
            return ComparaCampo(pLinhas[a], pLinhas[b], {FOrdem[c].campo, false, FOrdem[c].semCaixa});
        if (x.chave != y.chave)
            return x.chave < y.chave ? -1 : 1;
        if (x.len <= 4 && y.len <= 4) {
            // Whole texts in the keys (numbers have no length): equal keys
            // leave the length, the shorter one being padded with zeros.
            return x.len == y.len ? 0 : (x.len < y.len ? -1 : 1);
        }
        // Reached when the first four units tie and at least one text goes on, so the rest
        // decides, code unit by code unit.
        const std::u16string_view sx(a16 + x.off, x.len & kTamanho), sy(a16 + y.off, y.len & kTamanho);
        const int k = sx.compare(sy);
        return k < 0 ? -1 : (k > 0 ? 1 : 0);
    };
    // The first deciding column travels with the row, so most comparisons read
    // only the two items being compared.
    struct TItem {
        TCelulaOrdem primeira;
        // The row's position in pLinhas before sorting; it leads back to its other cells and to
        // the row itself.
        quint32 linha;
    };
    const size_t c0 = ativos[0];
    const bool desc0 = FOrdem[c0].desc;
    std::vector<TItem> itens(n);
    for (size_t r = 0; r < n; ++r)
        itens[r] = {celulas[r * nc + c0], quint32(r)};
    // A strict "comes before", as std::stable_sort requires: it has to answer false for a full
    // tie, or equal rows would lose their natural order.
    auto menor = [&](const TItem &a, const TItem &b) {
        int r = compara(a.primeira, b.primeira, c0, a.linha, b.linha);
        if (r != 0)
            return desc0 ? r > 0 : r < 0;
        for (size_t k = 1; k < ativos.size(); ++k) {
            const size_t c = ativos[k];
            r = compara(celulas[size_t(a.linha) * nc + c], celulas[size_t(b.linha) * nc + c], c, a.linha, b.linha);
            if (r != 0)
                return FOrdem[c].desc ? r > 0 : r < 0;
        }
        return false;
    };
    std::stable_sort(itens.begin(), itens.end(), menor);
    std::vector<TRegistro *> ordenada(n);
    for (size_t i = 0; i < n; ++i)
        ordenada[i] = pLinhas[itens[i].linha];
    pLinhas.swap(ordenada);
}

// A linear search by pointer. Null and rows the filter hides both give -1.
int TDataSet::IndiceVisao(const TRegistro *pReg) const
{
    if (!pReg)
        return -1;
    auto it = std::find(FVisao.begin(), FVisao.end(), pReg);
    return it == FVisao.end() ? -1 : int(it - FVisao.begin());
}

// Puts the cursor at a position that may no longer exist. With 3 rows left, 3 becomes the last row
// with FEof set, and a negative position becomes the first row. An empty view has no current row
// and both ends set.
void TDataSet::CursorApos(int pPos)
{
    if (FVisao.empty()) {
        FAtual = -1;
        FEof = FBof = true;
        return;
    }
    if (pPos >= int(FVisao.size())) {
        FAtual = int(FVisao.size()) - 1;
        FEof = true;
        FBof = false;
        return;
    }
    FAtual = std::max(pPos, 0);
    FEof = FBof = false;
}

// Builds the view anew: filter first, so that fewer rows are sorted, then order. pManter stays
// current if it is still visible; otherwise the cursor goes to the first row. Nothing is announced
// here, so callers send the data event themselves.
void TDataSet::Reconstruir(TRegistro *pManter)
{
    FVisao.clear();
    if (!FFiltered || (!FFiltro && !OnFilterRecord)) {
        FVisao = FRegistros;
    } else {
        FVisao.reserve(FRegistros.size());
        for (TRegistro *r : FRegistros)
            if (Aceita(r))
                FVisao.push_back(r);
    }
    if (!FOrdem.empty())
        OrdenarVisao(FVisao);
    MudouVisao(mvGeral);
    const int pos = IndiceVisao(pManter);
    if (pos >= 0) {
        FAtual = pos;
        FEof = FBof = false;
    } else {
        // CursorApos clears FBof when there are rows, so the flag is set after the call.
        CursorApos(0);
        FBof = true;
    }
}

void TDataSet::TirarDaVisao(TRegistro *pReg)
{
    const int pos = IndiceVisao(pReg);
    if (pos >= 0)
        FVisao.erase(FVisao.begin() + pos);
}

// The row's slot among every row. Without an order and with nothing hidden the
// view's position is the natural one, so a pass editing every row stays linear;
// otherwise the slot is searched for.
std::vector<TDataSet::TRegistro *>::iterator TDataSet::LugarNatural(TRegistro *pReg, int pPosVisao)
{
    // The position is a guess checked against the pointer, so one made wrong by a filter or an
    // order simply falls through to the search.
    if (pPosVisao >= 0 && pPosVisao < int(FRegistros.size()) && FRegistros[size_t(pPosVisao)] == pReg)
        return FRegistros.begin() + pPosVisao;
    return std::find(FRegistros.begin(), FRegistros.end(), pReg);
}

// Puts a posted row where the filter and the order want it and makes it current;
// a row the filter rejects leaves the cursor on the row that took its place.
int TDataSet::PorNaVisao(TRegistro *pReg, int pPosNatural)
{
    // Returns the position taken, or -1 when the filter rejects the row. pReg must not be in the
    // view yet, and the view must already be in order for the binary search to hold.
    if (!Aceita(pReg)) {
        CursorApos(pPosNatural);
        return -1;
    }
    int pos = pPosNatural;
    if (!FOrdem.empty()) {
        // Searching for the upper bound places the row after those that tie with it, so rows
        // posted later come later among equals.
        auto it = std::upper_bound(FVisao.begin(), FVisao.end(), pReg,
                                   [this](const TRegistro *a, const TRegistro *b) { return ComparaRegistros(a, b) < 0; });
        pos = int(it - FVisao.begin());
    }
    pos = std::clamp(pos, 0, int(FVisao.size()));
    FVisao.insert(FVisao.begin() + pos, pReg);
    FAtual = pos;
    FEof = FBof = false;
    return pos;
}

// ---- life cycle -------------------------------------------------------------

void TDataSet::CreateDataSet()
{
    // Closing comes first because the rows belong to the layout that CriarCampos is about to
    // replace. Unlike Open, this rebuilds the fields in every case.
    if (Active())
        Close();
    CriarCampos();
    AbrirCom({});
}

void TDataSet::Open()
{
    if (Active())
        return;
    // Fields built earlier are kept when their number matches the definitions, so pointers to them
    // stay good across Close and Open.
    if (FFields.Count() == 0 || FFields.Count() != FFieldDefs.Count())
        CriarCampos();
    AbrirCom({});
}

// Takes over the rows, which must be encoded with the present layout, and frees them if BeforeOpen
// throws. Both a fresh opening with no rows and a loaded stream end here.
void TDataSet::AbrirCom(std::vector<TRegistro *> pRegistros)
{
    try {
        DoBeforeOpen();
    } catch (...) {
        for (TRegistro *r : pRegistros)
            std::free(r);
        throw;
    }
    LiberarRegistros();
    FRegistros = std::move(pRegistros);
    // Each row gets a fresh id, so bookmarks taken before the opening do not point to it by
    // accident.
    for (TRegistro *r : FRegistros)
        r->id = FProximoId++;
    FState = dsBrowse;
    FModified = false;
    // Field positions may have changed since the filter was compiled.
    FFiltro.reset();
    if (!FFilter.trimmed().isEmpty())
        FFiltro = std::make_unique<TDataSetFiltro>(*this, FFilter);
    // Reconstruir sorts by FOrdem, so the order has to be settled before it runs.
    AplicarIndiceAtual();
    Reconstruir(nullptr);
    DataEvent(deUpdateState);
    DoAfterOpen();
    if (!IsEmpty())
        DoAfterScroll();
}

void TDataSet::Close()
{
    if (!Active())
        return;
    DoBeforeClose();
    // A pending edit is dropped, not posted; callers who want it stored call Post or
    // CheckBrowseMode first.
    LimparEdicao();
    FCargaDireta = false;
    FState = dsInactive;
    FModified = false;
    LiberarRegistros();
    DataEvent(deUpdateState);
    DoAfterClose();
}

// Removes all rows, including those the filter hides, but stays open with its fields. A pending
// edit is thrown away without the Cancel events.
void TDataSet::EmptyDataSet()
{
    CheckActive();
    if (FState == dsEdit || FState == dsInsert) {
        LimparEdicao();
        MudarEstado(dsBrowse);
    }
    LiberarRegistros();
    DataEvent(deDataSetChange);
}

void TDataSet::MudarEstado(TDataSetState pEstado)
{
    if (FState == pEstado)
        return;
    FState = pEstado;
    DataEvent(deUpdateState);
}

void TDataSet::LimparEdicao()
{
    for (TValorCampo &v : FEdicao)
        v = TValorCampo();
}

// ---- navigation -------------------------------------------------------------

bool TDataSet::IsEmpty() const
{
    // A row being inserted counts as content although the view does not hold it yet.
    return FVisao.empty() && FState != dsInsert;
}

int TDataSet::RecordCount() const
{
    // Counts what the filter lets through; hidden rows and the one being inserted are left out.
    return Active() ? int(FVisao.size()) : 0;
}

int TDataSet::RecNo() const
{
    // Numbers start at 1; 0 stands for no row or one still being inserted.
    if (FState == dsInsert || FAtual < 0)
        return 0;
    return FAtual + 1;
}

void TDataSet::First()
{
    CheckActive();
    CheckBrowseMode();
    DoBeforeScroll();
    CursorApos(0);
    // Set after CursorApos, which clears it when there are rows.
    FBof = true;
    DataEvent(deDataSetScroll);
    DoAfterScroll();
}

void TDataSet::Last()
{
    CheckActive();
    CheckBrowseMode();
    DoBeforeScroll();
    CursorApos(int(FVisao.size()) - 1);
    FEof = true;
    DataEvent(deDataSetScroll);
    DoAfterScroll();
}

// Returns the signed number of rows really crossed. With 5 rows and the cursor at index 3,
// MoveBy(3) moves 1, stops at index 4 and sets FEof. The scroll handlers run in any case, the data
// sources hear of it only if the cursor moved.
int TDataSet::MoveBy(int pDistance)
{
    CheckActive();
    CheckBrowseMode();
    DoBeforeScroll();
    int movido = 0;
    const int n = int(FVisao.size());
    if (pDistance > 0 && !FEof && n > 0) {
        const int alvo = FAtual + pDistance;
        if (alvo < n) {
            movido = pDistance;
            FAtual = alvo;
        } else {
            movido = n - 1 - FAtual;
            FAtual = n - 1;
            // Next on the last row moves 0 but lands here, and that is what ends a loop that runs
            // until Eof.
            FEof = true;
        }
        // An end flag is dropped only after real movement, so in a table of one row both flags can
        // be set together.
        if (movido != 0)
            FBof = false;
    } else if (pDistance < 0 && !FBof && n > 0) {
        const int alvo = FAtual + pDistance;
        if (alvo >= 0) {
            movido = pDistance;
            FAtual = alvo;
        } else {
            movido = -FAtual;
            FAtual = 0;
            FBof = true;
        }
        if (movido != 0)
            FEof = false;
    }
    if (movido != 0)
        DataEvent(deDataSetScroll);
    DoAfterScroll();
    return movido;
}

void TDataSet::Next()
{
    MoveBy(1);
}

void TDataSet::Prior()
{
    MoveBy(-1);
}

void TDataSet::SetRecNo(int pValue)
{
    CheckActive();
    CheckBrowseMode();
    if (FVisao.empty())
        return;
    // Values out of range go to the nearest end: in 10 rows, 0 gives the first and 99 the tenth.
    const int alvo = std::clamp(pValue, 1, int(FVisao.size())) - 1;
    DoBeforeScroll();
    FAtual = alvo;
    FEof = FBof = false;
    DataEvent(deDataSetScroll);
    DoAfterScroll();
}

TBookmark TDataSet::GetBookmark() const
{
    const TRegistro *r = Atual();
    return r && FState != dsInsert ? r->id : 0;
}

int TDataSet::PosicaoDoBookmark(TBookmark pBookmark) const
{
    if (pBookmark == 0)
        return -1;
    // Walking a list of bookmarks in order finds each at or next to the cursor.
    for (int d : {0, 1, -1}) {
        const int i = FAtual + d;
        if (i >= 0 && i < int(FVisao.size()) && FVisao[i]->id == pBookmark)
            return i;
    }
    // Only the view is searched, so the bookmark of a row hidden by the filter counts as not
    // found.
    auto it = std::find_if(FVisao.begin(), FVisao.end(), [pBookmark](const TRegistro *r) { return r->id == pBookmark; });
    return it == FVisao.end() ? -1 : int(it - FVisao.begin());
}

bool TDataSet::BookmarkValid(TBookmark pBookmark) const
{
    return PosicaoDoBookmark(pBookmark) >= 0;
}

void TDataSet::GotoBookmark(TBookmark pBookmark)
{
    CheckActive();
    CheckBrowseMode();
    // Looked up after CheckBrowseMode, since posting the pending row may move rows about.
    const int pos = PosicaoDoBookmark(pBookmark);
    if (pos < 0)
        DatabaseError(QStringLiteral("Record not found"));
    DoBeforeScroll();
    FAtual = pos;
    FEof = FBof = false;
    DataEvent(deDataSetScroll);
    DoAfterScroll();
}

// Compares places in the view, not the ids, so the result follows the present order. A bookmark
// not in the view counts as -1 and comes before those that are.
int TDataSet::CompareBookmarks(TBookmark pA, TBookmark pB) const
{
    if (pA == pB)
        return 0;
    auto pos = [this](TBookmark b) {
        for (int i = 0; i < int(FVisao.size()); ++i)
            if (FVisao[i]->id == b)
                return i;
        return -1;
    };
    return Sinal(qint64(pos(pA)), qint64(pos(pB)));
}

// ---- Locate -----------------------------------------------------------------

bool TDataSet::Confere(const TRegistro *pReg, const std::vector<TField *> &pCampos,
                       const std::vector<Variant> &pValores, TLocateOptions pOptions) const
{
    // Tests one row against all keys, pValores running parallel to pCampos. This is the final word
    // on a match, for the plain scan as well as for the row the binary search proposes.
    TValorCampo v;
    for (size_t k = 0; k < pCampos.size(); ++k) {
        const TField *f = pCampos[k];
        const Variant &chave = pValores[k];
        LerDoRegistro(pReg, f->Index(), v);
        // A null key matches just a null field, and a null field just a null key.
        const bool chaveNula = chave.IsNull() || chave.IsEmpty();
        if (v.nulo || chaveNula) {
            if (v.nulo != chaveNula)
                return false;
            continue;
        }
        try {
            switch (FLayout[f->Index()].arm) {
            case TArmazenamento::Texto:
            case TArmazenamento::Bytes: {
                const QString texto = FLayout[f->Index()].arm == TArmazenamento::Texto ? v.s : QString::fromLatin1(v.b);
                const QString procurado = chave.AsString();
                const Qt::CaseSensitivity cs = (pOptions & loCaseInsensitive) ? Qt::CaseInsensitive : Qt::CaseSensitive;
                if ((pOptions & loPartialKey) ? !texto.startsWith(procurado, cs) : texto.compare(procurado, cs) != 0)
                    return false;
                break;
            }
            case TArmazenamento::Logico:
                if ((v.i != 0) != chave.AsBoolean())
                    return false;
                break;
            case TArmazenamento::Inteiro32:
            case TArmazenamento::Inteiro64:
                // Keys that may carry a fraction are compared as doubles, so 12.5 does not match
                // an integer field holding 12; other keys are compared as 64-bit integers.
                if (chave.VarType() == varDouble || chave.VarType() == varSingle || chave.VarType() == varCurrency ||
                    VarIsStr(chave)) {
                    if (double(v.i) != chave.AsDouble())
                        return false;
                } else if (v.i != chave.AsInt64()) {
                    return false;
                }
                break;
            case TArmazenamento::Real: {
                const double alvo = f->IsNumeric() ? chave.AsDouble() : chave.AsDateTime();
                // Allows for rounding relative to the size of the key: for 2000 values up to
                // 0.000002 away match, and for keys within 1 of zero the margin stays at
                // 0.000000001.
                if (std::fabs(v.d - alvo) > 1e-9 * std::max(1.0, std::fabs(alvo)))
                    return false;
                break;
            }
            }
        } catch (const Exception &) {
            return false;  // a key that does not convert matches nothing
        }
    }
    return true;
}

// Returns the position in the view of the first row that matches, or -1, without moving the
// cursor. It converts the keys and searches by halves if the order allows it, and otherwise tests
// row after row.
int TDataSet::Localizar(const std::vector<TField *> &pCampos, const std::vector<Variant> &pValores,
                        TLocateOptions pOptions) const
{
    // The current order serves when its leading fields are the key fields and it
    // compares text the way the search asks.
    bool usaIndice = !pCampos.empty() && FOrdem.size() >= pCampos.size();
    std::vector<TValorCampo> chaves(pCampos.size());
    for (size_t k = 0; usaIndice && k < pCampos.size(); ++k) {
        const TField *f = pCampos[k];
        const TArmazenamento arm = FLayout[f->Index()].arm;
        const bool texto = arm == TArmazenamento::Texto;
        // Keys must stand in the same sequence as the order fields. Partial matching is a matter
        // of text, and blobs go to the scan.
        if (FOrdem[k].campo != f->Index() || arm == TArmazenamento::Bytes ||
            (texto && FOrdem[k].semCaixa != bool(pOptions & loCaseInsensitive)) ||
            (!texto && (pOptions & loPartialKey))) {
            usaIndice = false;
            break;
        }
        const Variant &c = pValores[k];
        TValorCampo &ch = chaves[k];
        try {
            if (c.IsNull() || c.IsEmpty()) {
                ch.nulo = true;
                continue;
            }
            ch.nulo = false;
            switch (arm) {
            case TArmazenamento::Texto: ch.s = c.AsString(); break;
            case TArmazenamento::Logico: ch.i = c.AsBoolean() ? 1 : 0; break;
            case TArmazenamento::Inteiro32:
            case TArmazenamento::Inteiro64: {
                const double d = c.AsDouble();
                // No integer field can equal a key with a fraction, so the search is over at once.
                if (d != std::trunc(d))
                    return -1;
                ch.i = qint64(d);
                break;
            }
            default: ch.d = f->IsNumeric() ? c.AsDouble() : c.AsDateTime(); break;
            }
        } catch (const Exception &) {
            return -1;
        }
    }
    if (!usaIndice) {
        for (int i = 0; i < int(FVisao.size()); ++i)
            if (Confere(FVisao[i], pCampos, pValores, pOptions))
                return i;
        return -1;
    }
    const bool parcial = pOptions & loPartialKey;
    // The integer parameter is just the dummy that std::lower_bound passes along; the real key is
    // in chaves. Nulls and descending fields must be treated here as ComparaCampo treats them, or
    // the halving would look on the wrong side.
    auto menorQueChave = [&](const TRegistro *r, int) {
        TValorCampo v;
        for (size_t k = 0; k < pCampos.size(); ++k) {
            const TOrdemCampo &o = FOrdem[k];
            LerDoRegistro(r, o.campo, v);
            const TValorCampo &ch = chaves[k];
            int c;
            if (v.nulo || ch.nulo) {
                c = v.nulo == ch.nulo ? 0 : (v.nulo ? -1 : 1);
            } else {
                switch (FLayout[o.campo].arm) {
                case TArmazenamento::Texto: {
                    // Cutting the row's text to the length of the key makes "MAR" tie with
                    // "MARIA", so the search stops at the first name with that start.
                    const QString s = parcial ? v.s.left(ch.s.size()) : v.s;
                    const int r2 = s.compare(ch.s, o.semCaixa ? Qt::CaseInsensitive : Qt::CaseSensitive);
                    c = r2 < 0 ? -1 : (r2 > 0 ? 1 : 0);
                    break;
                }
                case TArmazenamento::Real: c = Sinal(v.d, ch.d); break;
                default: c = Sinal(v.i, ch.i); break;
                }
            }
            if (o.desc)
                c = -c;
            if (c != 0)
                return c < 0;
        }
        return false;
    };
    auto it = std::lower_bound(FVisao.begin(), FVisao.end(), 0, menorQueChave);
    // The position found is merely the first row not before the key, which may be a greater one,
    // so it still has to match.
    if (it != FVisao.end() && Confere(*it, pCampos, pValores, pOptions))
        return int(it - FVisao.begin());
    return -1;
}

// Moves the cursor to the first match. Without one the cursor is not moved, but a pending edit has
// been posted or cancelled by then.
bool TDataSet::Locate(const QString &pKeyFields, const Variant &pKeyValues, TLocateOptions pOptions)
{
    CheckActive();
    CheckBrowseMode();
    std::vector<TField *> campos;
    for (const QString &n : ListaCampos(pKeyFields))
        campos.push_back(FieldByName(n));
    std::vector<Variant> valores;
    // One key may come as a plain value; several come as an array in the sequence of the field
    // names.
    if (pKeyValues.IsArray()) {
        for (int i = pKeyValues.ArrayLowBound(); i <= pKeyValues.ArrayHighBound(); ++i)
            valores.push_back(pKeyValues[i]);
    } else {
        valores.push_back(pKeyValues);
    }
    if (valores.size() != campos.size())
        DatabaseError(QStringLiteral("Number of key values does not match the key fields"));
    const int pos = Localizar(campos, valores, pOptions);
    if (pos < 0)
        return false;
    DoBeforeScroll();
    FAtual = pos;
    FEof = FBof = false;
    DataEvent(deDataSetScroll);
    DoAfterScroll();
    return true;
}

// Searches as Locate does, but exactly and without moving the cursor, posting an edit or raising
// scroll events. Without a match it returns null; one result field gives its value, several give
// an array.
Variant TDataSet::Lookup(const QString &pKeyFields, const Variant &pKeyValues, const QString &pResultFields)
{
    CheckActive();
    std::vector<TField *> campos;
    for (const QString &n : ListaCampos(pKeyFields))
        campos.push_back(FieldByName(n));
    std::vector<Variant> valores;
    if (pKeyValues.IsArray()) {
        for (int i = pKeyValues.ArrayLowBound(); i <= pKeyValues.ArrayHighBound(); ++i)
            valores.push_back(pKeyValues[i]);
    } else {
        valores.push_back(pKeyValues);
    }
    if (valores.size() != campos.size())
        DatabaseError(QStringLiteral("Number of key values does not match the key fields"));
    const QStringList resultado = ListaCampos(pResultFields);
    std::vector<TField *> camposResultado;
    for (const QString &n : resultado)
        camposResultado.push_back(FieldByName(n));
    const int pos = Localizar(campos, valores, 0);
    if (pos < 0)
        return Variant::Null();
    // The fields read the row found instead of the current one until the guard goes out of scope.
    TRestaura<const TRegistro *> g(FLeituraForcada, FVisao[pos]);
    if (camposResultado.size() == 1)
        return camposResultado[0]->AsVariant();
    std::vector<Variant> r;
    for (TField *f : camposResultado)
        r.push_back(f->AsVariant());
    return VarArrayOf(r);
}

// ---- editing ----------------------------------------------------------------

void TDataSet::CheckBrowseMode()
{
    // Ends a pending edit before the cursor or the view changes. A changed row is posted, which
    // may throw and so stop the caller; an untouched one is cancelled, so an Append with nothing
    // typed leaves no row behind.
    CheckActive();
    if (FState == dsEdit || FState == dsInsert) {
        // What the controls still hold counts as a change of the row.
        DataEvent(deUpdateRecord);
        if (FModified)
            Post();
        else
            Cancel();
    }
}

void TDataSet::Append()
{
    IniciarInclusao(true);
}

void TDataSet::Insert()
{
    IniciarInclusao(false);
}

// Append and Insert differ only in where the new row will sit.
void TDataSet::IniciarInclusao(bool pNoFim)
{
    CheckActive();
    CheckBrowseMode();
    if (FReadOnly)
        DatabaseError(QStringLiteral("Cannot modify a read-only dataset"));
    DoBeforeInsert();
    DoBeforeScroll();
    LimparEdicao();
    FAppend = pNoFim;
    // Append aims past the last visible row and Insert at the current one, or at 0 in an empty
    // view. FAtual is not moved, which is how Cancel finds the way back.
    FPosInsercao = pNoFim ? int(FVisao.size()) : std::max(FAtual, 0);
    FEof = FBof = false;
    // The state has to change before OnNewRecord, or GravarValor would refuse the defaults its
    // handler sets.
    MudarEstado(dsInsert);
    try {
        DoOnNewRecord();
    } catch (...) {
        LimparEdicao();
        MudarEstado(dsBrowse);
        CursorApos(FAtual);
        throw;
    }
    // Defaults from OnNewRecord do not count as changes, so a row left at its defaults is
    // cancelled by CheckBrowseMode.
    FModified = false;
    DataEvent(deDataSetChange);
    DoAfterInsert();
    DoAfterScroll();
}

void TDataSet::Edit()
{
    CheckActive();
    if (FState == dsEdit || FState == dsInsert)
        return;
    if (FVisao.empty()) {
        // With no row to edit, an edit becomes an insert.
        Insert();
        return;
    }
    if (FReadOnly)
        DatabaseError(QStringLiteral("Cannot modify a read-only dataset"));
    DoBeforeEdit();
    const TRegistro *r = Atual();
    // The whole row is copied to the buffer, because Post encodes all fields anew and not just the
    // changed ones.
    for (int i = 0; i < int(FEdicao.size()); ++i)
        LerDoRegistro(r, i, FEdicao[i]);
    FModified = false;
    MudarEstado(dsEdit);
    DataEvent(deRecordChange);
    DoAfterEdit();
}

void TDataSet::CheckRequiredFields()
{
    for (int i = 0; i < FFields.Count(); ++i) {
        TField *f = FFields[i];
        // A read-only field is excused, since GravarValor would not let anybody fill it in.
        if (f->Required() && !f->ReadOnly() && FEdicao[i].nulo) {
            if (!FCargaDireta)
                f->FocusControl();
            DatabaseError(QStringLiteral("Field '%1' must have a value").arg(f->DisplayName()));
        }
    }
}

// Stores the edit buffer as a new row. The controls deliver first, then BeforePost may still
// change values, and only then are required fields checked; an exception up to that point leaves
// the row in edit.
void TDataSet::Post()
{
    CheckActive();
    if (FState != dsEdit && FState != dsInsert)
        return;
    // The controls write what is still being typed; Cancel never asks for it.
    DataEvent(deUpdateRecord);
    DataEvent(deCheckBrowseMode);
    DoBeforePost();
    if (FState != dsEdit && FState != dsInsert)
        return;  // BeforePost cancelled the row
    CheckRequiredFields();
    if (FState == dsEdit) {
        TRegistro *antigo = Atual();
        // Rows have no spare room, so a changed one is encoded afresh. It keeps the id, and with
        // it the bookmarks.
        TRegistro *novo = Codificar(FEdicao, antigo->id);
        *LugarNatural(antigo, FAtual) = novo;
        const int pos = FAtual;
        std::free(antigo);
        if (FOrdem.empty() && Aceita(novo)) {
            // Same place: no need to shift the rows after it.
            FVisao[pos] = novo;
            FEof = FBof = false;
            MudouVisao(mvAlterada, pos, pos);
        } else {
            // The old pointer leaves the view before PorNaVisao compares rows; its memory is
            // already freed and the search would read it.
            FVisao.erase(FVisao.begin() + pos);
            const int para = PorNaVisao(novo, pos);
            if (para < 0)
                MudouVisao(mvRemovida, pos);
            else
                MudouVisao(para == pos ? mvAlterada : mvMovida, pos, para);
        }
        // Lets AfterPost handlers read the stored row through ValorUltimoGravado even when the
        // filter has hidden it. It is cleared right after them, as the row may be freed later.
        FUltimoGravado = novo;
    } else {
        TRegistro *novo = Codificar(FEdicao, FProximoId++);
        if (FAppend || FPosInsercao >= int(FVisao.size())) {
            FRegistros.push_back(novo);
        } else {
            // The new row goes before the visible row it was inserted at, in natural order too. An
            // active order decides its place in the view separately.
            auto it = std::find(FRegistros.begin(), FRegistros.end(), FVisao[FPosInsercao]);
            FRegistros.insert(it, novo);
        }
        // A row the filter hides leaves the visible rows as they were.
        if (const int para = PorNaVisao(novo, FPosInsercao); para >= 0)
            MudouVisao(mvInserida, -1, para);
        FUltimoGravado = novo;
    }
    LimparEdicao();
    FModified = false;
    MudarEstado(dsBrowse);
    DataEvent(deDataSetChange);
    DoAfterPost();
    FUltimoGravado = nullptr;
}

// Drops the buffer; the stored rows were never touched. CursorApos then restores the end flags
// that an insert had cleared, so an empty table reports both ends again.
void TDataSet::Cancel()
{
    if (FState != dsEdit && FState != dsInsert)
        return;
    DataEvent(deCheckBrowseMode);
    DoBeforeCancel();
    LimparEdicao();
    FModified = false;
    MudarEstado(dsBrowse);
    CursorApos(FAtual);
    DataEvent(deDataSetChange);
    DoAfterCancel();
}

// Removes the current visible row. In the middle of an insert it merely cancels, and changes
// pending in an edit are dropped with the row. The Before handlers run ahead of everything, so an
// exception there saves the row.
void TDataSet::Delete()
{
    CheckActive();
    if (FState == dsInsert) {
        Cancel();
        return;
    }
    if (FVisao.empty())
        DatabaseError(QStringLiteral("Cannot perform this operation on an empty dataset"));
    if (FReadOnly)
        DatabaseError(QStringLiteral("Cannot modify a read-only dataset"));
    DataEvent(deCheckBrowseMode);
    DoBeforeDelete();
    DoBeforeScroll();
    if (FState == dsEdit) {
        LimparEdicao();
        FModified = false;
        MudarEstado(dsBrowse);
    }
    InternalDelete();
    MudarEstado(dsBrowse);
    DataEvent(deDataSetChange);
    DoAfterDelete();
    DoAfterScroll();
}

void TDataSet::InternalDelete()
{
    TRegistro *r = Atual();
    if (!r)
        return;
    const int pos = FAtual;
    // The row leaves both lists before it is freed, so neither keeps a dead pointer.
    FVisao.erase(FVisao.begin() + pos);
    FRegistros.erase(std::find(FRegistros.begin(), FRegistros.end(), r));
    std::free(r);
    MudouVisao(mvRemovida, pos);
    // The next row moves up into the gap: deleting index 1 of 3 makes the former third row
    // current. After deleting the last one the cursor rests on the new last row with FEof set.
    CursorApos(pos);
}

// Values are taken by position. Surplus ones are ignored, and fields without one keep what
// OnNewRecord gave them.
void TDataSet::AppendRecord(std::initializer_list<Variant> pValues)
{
    Append();
    int i = 0;
    for (const Variant &v : pValues) {
        if (i >= FFields.Count())
            break;
        FFields[i++]->SetAsVariant(v);
    }
    Post();
}

void TDataSet::ClearFields()
{
    if (FState != dsEdit && FState != dsInsert)
        DatabaseError(QStringLiteral("Dataset not in edit or insert mode"));
    // Clears the buffer directly, so read-only fields are emptied too and neither OnValidate nor
    // OnChange runs.
    LimparEdicao();
    FModified = true;
    DataEvent(deRecordChange);
}

// The rows live here and there is nothing to fetch again: it ends a pending edit and has the data
// sources redraw. Resync is the one that filters and sorts anew.
void TDataSet::Refresh()
{
    CheckActive();
    CheckBrowseMode();
    DataEvent(deDataSetChange);
}

// ---- bulk appending ---------------------------------------------------------

bool TDataSet::EventosPorLinha() const
{
    // Lists the handlers that a bulk load would skip. OnNewRecord is missing on purpose of the
    // logic: NovaLinhaDireta still calls it for each row.
    return BeforeInsert || AfterInsert || BeforePost || AfterPost || BeforeScroll || AfterScroll;
}

// A bulk load sends no data events and no row events, so it is allowed only when controls are
// disabled and none of those handlers is set. typeid compares the object's actual class with the
// one TipoCargaDireta gives.
bool TDataSet::PodeCarregarDireto() const
{
    return Active() && FState == dsBrowse && !FCargaDireta && FDisableCount > 0 && !FReadOnly &&
           typeid(*this) == TipoCargaDireta() && !EventosPorLinha();
}

// Opens a bulk load. For each row NovaLinhaDireta comes next, then the field values, then
// GravarLinhaDireta or CancelarLinhaDireta; TerminarCargaDireta closes it and brings the new rows
// into view.
void TDataSet::IniciarCargaDireta()
{
    CheckActive();
    CheckBrowseMode();
    if (!PodeCarregarDireto())
        DatabaseError(QStringLiteral("Bulk append not available for this dataset"));
    // Controls are disabled: the insert state is not announced, as Append's would not be.
    LimparEdicao();
    FState = dsInsert;
    FModified = false;
    FAppend = true;
    FCargaDireta = true;
    // Marks where the new rows begin; TerminarCargaDireta filters and sorts from here on.
    FInicioCarga = FRegistros.size();
}

void TDataSet::NovaLinhaDireta()
{
    if (!FCargaDireta)
        DatabaseError(QStringLiteral("Bulk append not started"));
    LimparEdicao();
    FModified = false;
    try {
        DoOnNewRecord();
    } catch (...) {
        LimparEdicao();
        throw;
    }
}

void TDataSet::GravarLinhaDireta()
{
    if (!FCargaDireta)
        DatabaseError(QStringLiteral("Bulk append not started"));
    CheckRequiredFields();
    // The row is added to FRegistros alone, so until TerminarCargaDireta runs RecordCount and the
    // view do not show it. If a required field is missing the exception comes earlier, and the
    // buffer keeps its values until CancelarLinhaDireta or the next row.
    FRegistros.push_back(Codificar(FEdicao, FProximoId++));
    LimparEdicao();
    FModified = false;
}

void TDataSet::CancelarLinhaDireta()
{
    LimparEdicao();
    FModified = false;
}

void TDataSet::TerminarCargaDireta()
{
    // Harmless when no load is running, so it can be called on every way out.
    if (!FCargaDireta)
        return;
    FCargaDireta = false;
    LimparEdicao();
    FModified = false;
    FState = dsBrowse;
    if (FInicioCarga >= FRegistros.size())
        return;
    TRegistro *ultima = FRegistros.back();
    std::vector<TRegistro *> novas;
    novas.reserve(FRegistros.size() - FInicioCarga);
    for (size_t i = FInicioCarga; i < FRegistros.size(); ++i)
        if (Aceita(FRegistros[i]))
            novas.push_back(FRegistros[i]);
    if (FOrdem.empty()) {
        FVisao.insert(FVisao.end(), novas.begin(), novas.end());
    } else {
        // Sorting the new rows by themselves and merging them once avoids a search and a shift of
        // the view per row.
        OrdenarVisao(novas);
        // Rows already there come first among equals, as Post's upper_bound puts them.
        std::vector<TRegistro *> juntas;
        juntas.reserve(FVisao.size() + novas.size());
        // std::merge takes from the first range on a tie, and both ranges must already be in
        // order.
        std::merge(FVisao.begin(), FVisao.end(), novas.begin(), novas.end(), std::back_inserter(juntas),
                   [this](const TRegistro *a, const TRegistro *b) { return ComparaRegistros(a, b) < 0; });
        FVisao.swap(juntas);
    }
    MudouVisao(mvGeral);
    // Append/Post leave the cursor on the last row stored; one the filter hides
    // leaves it where that row would have been.
    const int pos = IndiceVisao(ultima);
    if (pos >= 0) {
        FAtual = pos;
        FEof = FBof = false;
    } else {
        CursorApos(int(FVisao.size()));
    }
}

// ---- controls and data sources ----------------------------------------------

void TDataSet::DisableControls()
{
    // Calls may nest. The state is remembered at the outermost one, so that EnableControls can
    // tell whether it changed meanwhile.
    if (FDisableCount == 0)
        FDisableState = FState;
    ++FDisableCount;
}

void TDataSet::EnableControls()
{
    if (FDisableCount == 0)
        return;
    if (--FDisableCount > 0)
        return;
    if (FDisableState != FState)
        DataEvent(deUpdateState);
    // One full change event stands for all those held back while controls were disabled.
    if (FState != dsInactive)
        DataEvent(deDataSetChange);
}

void TDataSet::DataEvent(TDataEvent pEvent, TField *pField)
{
    if (FDisableCount > 0)
        return;
    // Works on a copy, because a source reacting to the event may call AddDataSource or
    // RemoveDataSource and upset the loop.
    const std::vector<TDataSource *> fontes = FDataSources;
    for (TDataSource *s : fontes)
        s->DataEvent(pEvent, pField);
}

void TDataSet::AddDataSource(TDataSource *pSource)
{
    // Null and repeated sources are ignored; one listed twice would get each event twice.
    if (pSource && std::find(FDataSources.begin(), FDataSources.end(), pSource) == FDataSources.end())
        FDataSources.push_back(pSource);
}

void TDataSet::RemoveDataSource(TDataSource *pSource)
{
    FDataSources.erase(std::remove(FDataSources.begin(), FDataSources.end(), pSource), FDataSources.end());
}

// ---- filter and indexes -----------------------------------------------------

void TDataSet::SetFilter(const QString &pValue)
{
    // Setting the same text again does nothing, unless it has not been compiled yet.
    if (pValue == FFilter && (FFiltro || pValue.trimmed().isEmpty()))
        return;
    std::unique_ptr<TDataSetFiltro> novo;
    // Without fields there is nothing to compile against, so the text is just kept; AbrirCom or
    // SetFiltered compiles it later.
    if (!pValue.trimmed().isEmpty() && FFields.Count() > 0)
        novo = std::make_unique<TDataSetFiltro>(*this, pValue);  // raises before anything changes
    if (Active())
        CheckBrowseMode();
    FFiltro = std::move(novo);
    FFilter = pValue;
    // With filtering off the new filter merely waits; the view is rebuilt when SetFiltered turns
    // it on.
    if (Active() && FFiltered) {
        Reconstruir(Atual());
        DataEvent(deDataSetChange);
        DoFilterChanged();
    }
}

void TDataSet::SetFiltered(bool pValue)
{
    if (pValue == FFiltered)
        return;
    if (Active())
        CheckBrowseMode();
    if (pValue && !FFiltro && !FFilter.trimmed().isEmpty() && FFields.Count() > 0)
        FFiltro = std::make_unique<TDataSetFiltro>(*this, FFilter);
    FFiltered = pValue;
    if (Active()) {
        Reconstruir(Atual());
        DataEvent(deDataSetChange);
        DoFilterChanged();
    }
}

void TDataSet::SetFilterOptions(TFilterOptions pValue)
{
    if (pValue == FFilterOptions)
        return;
    // The options go to Avaliar with each row, so the compiled filter stays good and only the view
    // needs rebuilding.
    FFilterOptions = pValue;
    if (Active() && FFiltered) {
        CheckBrowseMode();
        Reconstruir(Atual());
        DataEvent(deDataSetChange);
    }
}

// Filters and sorts again with unchanged settings, for when something an OnFilterRecord handler
// depends on has changed. The current row is kept if it is still visible.
void TDataSet::Resync()
{
    if (!Active())
        return;
    CheckBrowseMode();
    Reconstruir(Atual());
    DataEvent(deDataSetChange);
}

// Turns lists of names into order entries, raising on an unknown field in pCampos. Names in the
// other two lists matter only if they occur in pCampos too: "A;B" with "B" descending sorts A
// upwards and B downwards.
std::vector<TDataSet::TOrdemCampo> TDataSet::OrdemDeCampos(const QString &pCampos, bool pDesc,
                                                           const QString &pDescFields, bool pSemCaixa,
                                                           const QString &pSemCaixaFields) const
{
    const QStringList desc = ListaCampos(pDescFields), semCaixa = ListaCampos(pSemCaixaFields);
    std::vector<TOrdemCampo> r;
    for (const QString &nome : ListaCampos(pCampos)) {
        const TField *f = FieldByName(nome);
        r.push_back({f->Index(), pDesc || desc.contains(nome, Qt::CaseInsensitive),
                     pSemCaixa || semCaixa.contains(nome, Qt::CaseInsensitive)});
    }
    return r;
}

void TDataSet::AplicarIndiceAtual()
{
    FOrdem.clear();
    if (FFields.Count() == 0)
        return;
    if (!FIndexName.isEmpty()) {
        // A name with no definition leaves FOrdem empty, which means the natural order. FIndexName
        // takes precedence over FIndexFieldNames.
        const TIndexDef *d = FIndexDefs.Find(FIndexName);
        if (d)
            FOrdem = OrdemDeCampos(d->Fields, d->Options & ixDescending, d->DescFields,
                                   d->Options & ixCaseInsensitive, d->CaseInsFields);
    } else if (!FIndexFieldNames.isEmpty()) {
        QStringList campos, desc, semCaixa;
        for (const QString &parte : ListaCampos(FIndexFieldNames)) {
            const int doisPontos = parte.indexOf(QLatin1Char(':'));
            const QString nome = doisPontos < 0 ? parte : parte.left(doisPontos).trimmed();
            // Letters after the colon are options in either case and any order: D for descending,
            // N for ignoring case. "DATA:D;NOME:N" sorts DATA downwards, then NOME without regard
            // to case.
            const QString opcoes = doisPontos < 0 ? QString() : parte.mid(doisPontos + 1).toUpper();
            campos << nome;
            if (opcoes.contains(QLatin1Char('D')))
                desc << nome;
            if (opcoes.contains(QLatin1Char('N')))
                semCaixa << nome;
        }
        FOrdem = OrdemDeCampos(campos.join(QLatin1Char(';')), false, desc.join(QLatin1Char(';')), false,
                               semCaixa.join(QLatin1Char(';')));
    }
}

// The order is taken by value, so callers can pass FOrdem itself merely to rebuild the view. On a
// closed dataset it is only stored.
void TDataSet::DefinirOrdem(std::vector<TOrdemCampo> pOrdem)
{
    FOrdem = std::move(pOrdem);
    if (Active()) {
        Reconstruir(Atual());
        DataEvent(deDataSetChange);
    }
}

void TDataSet::AddIndex(const QString &pName, const QString &pFields, TIndexOptions pOptions,
                        const QString &pDescFields, const QString &pCaseInsFields)
{
    // The result is thrown away; the call is made for its exception, before any definition
    // changes.
    if (FFields.Count() > 0)
        OrdemDeCampos(pFields, false, QString(), false, QString());  // unknown fields raise here
    TIndexDef &d = FIndexDefs.Add(pName, pFields, pOptions, pDescFields);
    d.CaseInsFields = pCaseInsFields;
    // Redefining the index in use has to sort the view again; other indexes take effect when
    // chosen.
    if (FIndexName.compare(pName, Qt::CaseInsensitive) == 0 && Active()) {
        CheckBrowseMode();
        AplicarIndiceAtual();
        DefinirOrdem(FOrdem);
    }
}

void TDataSet::DeleteIndex(const QString &pName)
{
    const int i = FIndexDefs.IndexOf(pName);
    if (i < 0)
        DatabaseError(QStringLiteral("Index '%1' not found").arg(pName));
    FIndexDefs.Delete(i);
    // Deleting the index in use goes back to the natural order. The comparison ignores case, as
    // IndexOf does.
    if (FIndexName.compare(pName, Qt::CaseInsensitive) == 0)
        SetIndexName(QString());
}

void TDataSet::SetIndexName(const QString &pValue)
{
    if (!pValue.isEmpty() && !FIndexDefs.Find(pValue))
        DatabaseError(QStringLiteral("Index '%1' not found").arg(pValue));
    if (Active())
        CheckBrowseMode();
    FIndexName = pValue;
    // The two ways of naming an order exclude each other, so choosing one clears the other.
    FIndexFieldNames.clear();
    AplicarIndiceAtual();
    DefinirOrdem(FOrdem);
}

void TDataSet::SetIndexFieldNames(const QString &pValue)
{
    if (Active())
        CheckBrowseMode();
    const QString anterior = FIndexFieldNames, anteriorNome = FIndexName;
    FIndexFieldNames = pValue.trimmed();
    FIndexName.clear();
    try {
        AplicarIndiceAtual();
    } catch (...) {
        FIndexFieldNames = anterior;
        FIndexName = anteriorNome;
        // AplicarIndiceAtual empties FOrdem before it can fail, so the former order is worked out
        // again and not just the names restored.
        AplicarIndiceAtual();
        throw;
    }
    DefinirOrdem(FOrdem);
}

QStringList TDataSet::IndexFieldList() const
{
    QStringList r;
    for (const TOrdemCampo &o : FOrdem)
        r << FFields[o.campo]->FieldName();
    return r;
}

// ---- streaming --------------------------------------------------------------

void TDataSet::SaveToStream(QIODevice &pStream) const
{
    // Writes the definitions and then all rows in natural order, hidden ones included. Ids and a
    // pending edit are not saved.
    QDataStream s(&pStream);
    // Pinned so that the encoding does not vary with the Qt in use; LoadFromStream must set the
    // same version.
    s.setVersion(QDataStream::Qt_6_0);
    s << kMagico << qint32(FFieldDefs.Count());
    for (int i = 0; i < FFieldDefs.Count(); ++i) {
        const TFieldDef &d = FFieldDefs.Items(i);
        s << d.Name() << qint32(d.DataType()) << qint32(d.Size()) << qint32(d.Precision()) << d.Required()
          << quint8(d.Attributes());
    }
    const bool mesmaEstrutura = Active() && FFields.Count() == FFieldDefs.Count();
    // A closed dataset, or one whose fields do not match the definitions, is saved as structure
    // with a count of 0 rows.
    s << qint64(mesmaEstrutura ? FRegistros.size() : 0);
    if (!mesmaEstrutura)
        return;
    for (const TRegistro *r : FRegistros) {
        s << quint32(r->tamanho);
        // Rows go out as they lie in memory, so the slot sizes and the order of the variable part
        // belong to the stream format. The numbers inside are in the machine's byte order, unlike
        // those QDataStream writes itself.
        s.writeRawData(reinterpret_cast<const char *>(r->Dados()), int(r->tamanho));
    }
    if (s.status() != QDataStream::Ok)
        throw EInOutError(QStringLiteral("Stream write error"));
}

// Reads and checks the whole header into local variables first, so that a bad one leaves the
// present contents alone. Rows are collected apart and handed to AbrirCom only when all have
// passed.
void TDataSet::LoadFromStream(QIODevice &pStream)
{
    QDataStream s(&pStream);
    s.setVersion(QDataStream::Qt_6_0);
    quint32 magico = 0;
    qint32 nDefs = 0;
    s >> magico >> nDefs;
    // Does not return: DatabaseError throws, so the code after each call can rely on the check.
    auto invalido = [this]() { DatabaseError(QStringLiteral("Invalid stream format")); };
    if (s.status() != QDataStream::Ok || magico != kMagico || nDefs < 0 || nDefs > 10000)
        invalido();
    TFieldDefs defs(this);
    for (int i = 0; i < nDefs; ++i) {
        QString nome;
        qint32 tipo = 0, tamanho = 0, precisao = 0;
        bool requerido = false;
        quint8 atributos = 0;
        s >> nome >> tipo >> tamanho >> precisao >> requerido >> atributos;
        // Types beyond ftSingle are refused, so a type declared after it would need this bound
        // moved.
        if (s.status() != QDataStream::Ok || tipo < 0 || tipo > ftSingle)
            invalido();
        TFieldDef &d = defs.Add(nome, TFieldType(tipo), tamanho, requerido);
        d.SetPrecision(precisao);
        d.SetAttributes(atributos);
    }
    qint64 nLinhas = 0;
    s >> nLinhas;
    if (s.status() != QDataStream::Ok || nLinhas < 0)
        invalido();

    // From here the old contents are gone. If a row fails, the dataset is left closed, with the
    // new fields and no rows.
    Close();
    FFieldDefs.Assign(defs);
    CriarCampos();
    std::vector<TRegistro *> linhas;
    auto liberar = [&linhas]() { for (TRegistro *r : linhas) std::free(r); };
    try {
        for (qint64 k = 0; k < nLinhas; ++k) {
            quint32 tamanho = 0;
            s >> tamanho;
            // A row can be no shorter than the fixed part, and 1 << 30 bytes is the most accepted
            // for one.
            if (s.status() != QDataStream::Ok || tamanho < quint32(FTamanhoFixo) || tamanho > (1u << 30))
                invalido();
            auto *r = static_cast<TRegistro *>(std::malloc(sizeof(TRegistro) + tamanho));
            if (!r)
                throw std::bad_alloc();
            r->id = 0;
            r->tamanho = tamanho;
            // Listed before its data is read, so the catch block frees it when the read falls
            // short.
            linhas.push_back(r);
            if (s.readRawData(reinterpret_cast<char *>(r->Dados()), int(tamanho)) != int(tamanho))
                invalido();
            // A damaged stream must not make a later read leave the row.
            for (int i = 0; i < int(FLayout.size()); ++i) {
                const TArmazenamento a = FLayout[i].arm;
                // A null field's slot is never read for its offset, so whatever it holds does not
                // matter.
                if (NuloNoRegistro(r, i) || (a != TArmazenamento::Texto && a != TArmazenamento::Bytes))
                    continue;
                const unsigned char *p = r->Dados() + FLayout[i].offset;
                // Widened to 64 bits so the sum cannot wrap. Offset 14 and length 3 end at 17,
                // which a row of 16 bytes fails.
                const quint64 off = Ler<quint32>(p), len = Ler<quint32>(p + 4) & ~kUtf16;
                if (off < quint64(FTamanhoFixo) || off + len > tamanho)
                    invalido();
            }
        }
    } catch (...) {
        liberar();
        throw;
    }
    // Placed outside the try because AbrirCom now owns the rows and frees them itself if
    // BeforeOpen throws.
    AbrirCom(std::move(linhas));
}

QByteArray TDataSet::SaveToBytes() const
{
    QByteArray dados;
    QBuffer b(&dados);
    b.open(QIODevice::WriteOnly);
    SaveToStream(b);
    return dados;
}

void TDataSet::LoadFromBytes(const QByteArray &pBytes)
{
    QByteArray copia = pBytes;
    QBuffer b(&copia);
    b.open(QIODevice::ReadOnly);
    LoadFromStream(b);
}

void TDataSet::SaveToFile(const QString &pFileName) const
{
    QFile f(pFileName);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw EFCreateError(QStringLiteral("Cannot create file \"%1\". %2").arg(pFileName, f.errorString()));
    SaveToStream(f);
}

void TDataSet::LoadFromFile(const QString &pFileName)
{
    QFile f(pFileName);
    if (!f.open(QIODevice::ReadOnly))
        throw EFOpenError(QStringLiteral("Cannot open file \"%1\". %2").arg(pFileName, f.errorString()));
    LoadFromStream(f);
}

// Appends the visible rows of pOrigem in their shown order, after taking over its structure if
// asked. The source's cursor does not move, as its rows are read by forcing them one at a time.
void TDataSet::CopyDataSet(TDataSet &pOrigem, bool pStructure)
{
    if (pStructure) {
        Close();
        FFieldDefs.Assign(pOrigem.FFieldDefs);
        CreateDataSet();
    }
    CheckActive();
    std::vector<std::pair<TField *, TField *>> pares;
    // Fields are paired by name; one without a counterpart here is left out.
    for (int i = 0; i < pOrigem.FFields.Count(); ++i)
        if (TField *d = FindField(pOrigem.FFields[i]->FieldName()))
            pares.emplace_back(pOrigem.FFields[i], d);
    DisableControls();
    try {
        for (const TRegistro *r : pOrigem.FVisao) {
            Append();
            {
                // The forced row belongs to the source alone and is released before Post, so this
                // dataset writes to its own buffer undisturbed.
                TRestaura<const TRegistro *> g(pOrigem.FLeituraForcada, r);
                for (auto &[o, d] : pares)
                    d->SetAsVariant(o->AsVariant());
            }
            Post();
        }
    } catch (...) {
        // Drops the row that failed; rows posted before it stay.
        Cancel();
        EnableControls();
        throw;
    }
    EnableControls();
}

// ---- reading other rows -----------------------------------------------------

TBookmark TDataSet::BookmarkAt(int pRow) const
{
    return pRow >= 0 && pRow < int(FVisao.size()) ? FVisao[pRow]->id : 0;
}

int TDataSet::LinhaInsercao() const
{
    // Where a grid would draw the row being inserted, from 0 up to the row count; -1 when there is
    // none. A bulk load does not count as an insert here.
    return FState == dsInsert && !FCargaDireta ? std::clamp(FPosInsercao, 0, int(FVisao.size())) : -1;
}

Variant TDataSet::ValueAt(int pRow, int pField) const
{
    if (pRow < 0 || pRow >= int(FVisao.size()) || pField < 0 || pField >= FFields.Count())
        return Variant::Null();
    // The row under edit shows the buffer and not the stored values, so the caller sees what has
    // been typed.
    if (FState == dsEdit && pRow == FAtual)
        return FFields[pField]->AsVariant();
    TRestaura<const TRegistro *> g(FLeituraForcada, FVisao[pRow]);
    return FFields[pField]->AsVariant();
}

QString TDataSet::DisplayTextAt(int pRow, int pField) const
{
    return TextoNaLinha(pRow, pField, true);
}

QString TDataSet::TextAt(int pRow, int pField) const
{
    return TextoNaLinha(pRow, pField, false);
}

// Works as ValueAt does, giving an empty text outside the table. pDisplay chooses between
// DisplayText and Text of the field.
QString TDataSet::TextoNaLinha(int pRow, int pField, bool pDisplay) const
{
    if (pRow < 0 || pRow >= int(FVisao.size()) || pField < 0 || pField >= FFields.Count())
        return QString();
    const TField *f = FFields[pField];
    if (FState == dsEdit && pRow == FAtual)
        return pDisplay ? f->DisplayText() : f->Text();
    TRestaura<const TRegistro *> g(FLeituraForcada, FVisao[pRow]);
    return pDisplay ? f->DisplayText() : f->Text();
}

// Null outside the time between storing a row in Post and the end of its AfterPost handlers.
Variant TDataSet::ValorUltimoGravado(const TField *pField) const
{
    if (!FUltimoGravado || !pField)
        return Variant::Null();
    TRestaura<const TRegistro *> g(FLeituraForcada, FUltimoGravado);
    return pField->AsVariant();
}

// ---- IDataSetAcesso ---------------------------------------------------------

QString TDataSet::FieldName(int pIndex) const { return FFields[pIndex]->FieldName(); }
TFieldType TDataSet::FieldDataType(int pIndex) const { return FFields[pIndex]->DataType(); }
bool TDataSet::FieldIsNull(int pIndex) const { return FFields[pIndex]->IsNull(); }
QString TDataSet::FieldAsString(int pIndex) const { return FFields[pIndex]->AsString(); }
int TDataSet::FieldAsInteger(int pIndex) const { return FFields[pIndex]->AsInteger(); }
TDateTime TDataSet::FieldAsDateTime(int pIndex) const { return FFields[pIndex]->AsDateTime(); }
// The setters by name raise on an unknown field through FieldByName instead of ignoring it.
void TDataSet::SetFieldAsFloat(const QString &pNome, double pValor) { FieldByName(pNome)->SetAsFloat(pValor); }
void TDataSet::SetFieldAsBoolean(const QString &pNome, bool pValor) { FieldByName(pNome)->SetAsBoolean(pValor); }
void TDataSet::SetFieldAsString(const QString &pNome, const QString &pValor) { FieldByName(pNome)->SetAsString(pValor); }
void TDataSet::SetFieldValue(const QString &pNome, const Variant &pValor) { FieldByName(pNome)->SetAsVariant(pValor); }
void TDataSet::SetFieldNull(const QString &pNome) { FieldByName(pNome)->Clear(); }

// ---- events -----------------------------------------------------------------

#define ZELNAR_EVENTO(Metodo, Evento) \
    void TDataSet::Metodo() { if (Evento) Evento(this); }
// A handler that is not set is skipped. Exceptions pass through to the calling method, so a Before
// handler can stop an operation by throwing.
ZELNAR_EVENTO(DoBeforeOpen, BeforeOpen)
ZELNAR_EVENTO(DoAfterOpen, AfterOpen)
ZELNAR_EVENTO(DoBeforeClose, BeforeClose)
ZELNAR_EVENTO(DoAfterClose, AfterClose)
ZELNAR_EVENTO(DoBeforeInsert, BeforeInsert)
ZELNAR_EVENTO(DoAfterInsert, AfterInsert)
ZELNAR_EVENTO(DoBeforeEdit, BeforeEdit)
ZELNAR_EVENTO(DoAfterEdit, AfterEdit)
ZELNAR_EVENTO(DoBeforePost, BeforePost)
ZELNAR_EVENTO(DoAfterPost, AfterPost)
ZELNAR_EVENTO(DoBeforeCancel, BeforeCancel)
ZELNAR_EVENTO(DoAfterCancel, AfterCancel)
ZELNAR_EVENTO(DoBeforeDelete, BeforeDelete)
ZELNAR_EVENTO(DoAfterDelete, AfterDelete)
ZELNAR_EVENTO(DoBeforeScroll, BeforeScroll)
ZELNAR_EVENTO(DoAfterScroll, AfterScroll)
ZELNAR_EVENTO(DoOnNewRecord, OnNewRecord)
#undef ZELNAR_EVENTO
