/*
 * Parses a data set's filter text once into a tree of nodes, then walks that tree for a row to
 * decide whether the row is accepted. The parser is a recursive descent over one current token,
 * and it turns field names into field indexes as it goes, so malformed text and unknown fields
 * raise EDatabaseError during construction. The evaluator reduces each node to a small tagged
 * value and reads fields through the data set at that moment. Because the tree stores indexes, a
 * filter must be built again when the fields are recreated or reordered.
 */
#include "TDataSetFiltro.h"

#include <cmath>
#include <vector>

#include "DateUtils.h"
#include "FormatSettings.h"
#include "SysUtils.h"
#include "TDataSet.h"
#include "enums/TNumericoFiltro.h"

namespace {

// A value during evaluation. Numero and Logico live in n, Texto in s, and a default-built one is
// null. The data flag matters when the value meets a text: it makes that text parse as a date.
struct TValorFiltro {
    enum TTipo { Nulo, Numero, Texto, Logico } tipo = Nulo;
    double n = 0;
    QString s;
    bool data = false;   // a number that came from a date field
};

// The negated forms are operators of their own because they treat null differently from Nao: on a
// null A, A NOT LIKE 'X' is false, while NOT (A LIKE 'X') is true.
enum class TOp {
    Ou, E, Nao, Igual, Diferente, Menor, Maior, MenorIgual, MaiorIgual, EhNulo, NaoEhNulo, Como, NaoComo,
    Em, NaoEm, Soma, Subtracao, Multiplicacao, Divisao, Negativo, Campo, Constante, Funcao
};

}  // namespace

// Which members count depends on op: campo for Campo, valor for Constante, funcao for Funcao. The
// evaluator indexes filhos unchecked, so the parser must supply two for binary operators, one for
// unary ones and functions, and for Em/NaoEm the tested value followed by at least one list item.
struct TFiltroNo {
    TOp op = TOp::Constante;
    std::vector<std::unique_ptr<TFiltroNo>> filhos;
    int campo = -1;
    TValorFiltro valor;
    QString funcao;
};

namespace {

// One method for each precedence level, loosest first: Ou, E, Nao, Comparacao, Soma, Produto,
// Unario, Primario. Each calls the next tighter one, so A = 1 OR B = 2 AND C = 3 groups as A = 1
// OR (B = 2 AND C = 3).
class TParser {
public:
    // Loads the first token, since the grammar methods expect the current token to be waiting in
    // FTipo and FValor.
    TParser(const TDataSet &pDataSet, const QString &pTexto) : FDataSet(pDataSet), FTexto(pTexto) { Avancar(); }

    // Consumes the text, so it works once per parser. Anything left after a complete expression is
    // an error: A = 1 B stops at B. Blank text fails too, because Primario finds no operand.
    std::unique_ptr<TFiltroNo> Expressao()
    {
        auto no = Ou();
        if (FTipo != Fim)
            Erro();
        return no;
    }

private:
    enum TToken { Fim, Ident, Numero, Texto, Simbolo };

    [[noreturn]] void Erro() const
    {
        throw EDatabaseError(QStringLiteral("Filter expression incorrectly formatted: %1").arg(FTexto));
    }

    // Reads the next token into FTipo, FValor and FCitado and leaves FPos just past it. At the end
    // of the text it keeps giving Fim, so calling it again does no harm.
    void Avancar()
    {
        const int n = FTexto.size();
        while (FPos < n && FTexto.at(FPos).isSpace())
            ++FPos;
        FValor.clear();
        if (FPos >= n) {
            FTipo = Fim;
            return;
        }
        const QChar c = FTexto.at(FPos);
        if (c == QLatin1Char('\'')) {
            ++FPos;
            for (;;) {
                if (FPos >= n)
                    Erro();
                // A doubled quote inside a text stands for one quote and does not close it: 'O''K'
                // yields O'K.
                if (FTexto.at(FPos) == QLatin1Char('\'')) {
                    if (FPos + 1 < n && FTexto.at(FPos + 1) == QLatin1Char('\'')) {
                        FValor += QLatin1Char('\'');
                        FPos += 2;
                        continue;
                    }
                    ++FPos;
                    break;
                }
                FValor += FTexto.at(FPos++);
            }
            FTipo = Texto;
        } else if (c.isDigit() || (c == QLatin1Char('.') && FPos + 1 < n && FTexto.at(FPos + 1).isDigit())) {
            const int inicio = FPos;
            while (FPos < n && (FTexto.at(FPos).isDigit() || FTexto.at(FPos) == QLatin1Char('.')))
                ++FPos;
            FValor = FTexto.mid(inicio, FPos - inicio);
            FTipo = Numero;
        } else if (c == QLatin1Char('[') || c == QLatin1Char('"')) {
            // Everything up to the closing mark is taken as it stands, so a field name may hold
            // spaces or be a reserved word.
            const QChar fecha = c == QLatin1Char('[') ? QLatin1Char(']') : QLatin1Char('"');
            const int fim = FTexto.indexOf(fecha, FPos + 1);
            if (fim < 0)
                Erro();
            FValor = FTexto.mid(FPos + 1, fim - FPos - 1);
            FPos = fim + 1;
            FTipo = Ident;
            // Returns here because the end of the method clears FCitado, and losing it would let
            // [NULL] be read as the keyword.
            FCitado = true;
            return;
        } else if (c.isLetter() || c == QLatin1Char('_')) {
            const int inicio = FPos;
            while (FPos < n && (FTexto.at(FPos).isLetterOrNumber() || FTexto.at(FPos) == QLatin1Char('_') ||
                                FTexto.at(FPos) == QLatin1Char('.')))
                ++FPos;
            FValor = FTexto.mid(inicio, FPos - inicio);
            FTipo = Ident;
        } else {
            // Two-character symbols are tried first; otherwise <= would arrive as < followed by =
            // and the comparison would not parse.
            static const char *const kDuplos[] = {"<>", "<=", ">=", "!=", "||"};
            for (const char *d : kDuplos) {
                if (FTexto.mid(FPos, 2) == QLatin1String(d)) {
                    FValor = QLatin1String(d);
                    FPos += 2;
                    FTipo = Simbolo;
                    FCitado = false;
                    return;
                }
            }
            FValor = c;
            ++FPos;
            FTipo = Simbolo;
        }
        FCitado = false;
    }

    // Tests for a keyword, ignoring case. Quoted names never match, so a field called AND can be
    // written as [AND].
    bool Palavra(const char *pPalavra) const
    {
        return FTipo == Ident && !FCitado && FValor.compare(QLatin1String(pPalavra), Qt::CaseInsensitive) == 0;
    }
    bool Sim(const char *pSimbolo) const { return FTipo == Simbolo && FValor == QLatin1String(pSimbolo); }
    void Esperar(const char *pSimbolo)
    {
        if (!Sim(pSimbolo))
            Erro();
        Avancar();
    }

    static std::unique_ptr<TFiltroNo> No(TOp pOp) { auto n = std::make_unique<TFiltroNo>(); n->op = pOp; return n; }
    static std::unique_ptr<TFiltroNo> Binario(TOp pOp, std::unique_ptr<TFiltroNo> a, std::unique_ptr<TFiltroNo> b)
    {
        auto n = No(pOp);
        n->filhos.push_back(std::move(a));
        n->filhos.push_back(std::move(b));
        return n;
    }

    std::unique_ptr<TFiltroNo> Ou()
    {
        auto a = E();
        while (Palavra("OR")) {
            Avancar();
            // The result becomes the left side of the next round, so a chain nests to the left. E,
            // Soma and Produto build their chains the same way.
            a = Binario(TOp::Ou, std::move(a), E());
        }
        return a;
    }
    std::unique_ptr<TFiltroNo> E()
    {
        auto a = Nao();
        while (Palavra("AND")) {
            Avancar();
            a = Binario(TOp::E, std::move(a), Nao());
        }
        return a;
    }
    // Looser than a comparison, so NOT A = 1 means NOT (A = 1). Calling itself lets NOT be
    // repeated.
    std::unique_ptr<TFiltroNo> Nao()
    {
        if (Palavra("NOT")) {
            Avancar();
            auto n = No(TOp::Nao);
            n->filhos.push_back(Nao());
            return n;
        }
        return Comparacao();
    }
    // Accepts at most one comparison after the first operand. A = B = C is refused, because the
    // second = is left over for the caller; parentheses are needed to compare a result.
    std::unique_ptr<TFiltroNo> Comparacao()
    {
        auto a = Soma();
        static const struct { const char *s; TOp op; } kOps[] = {
            {"=", TOp::Igual}, {"<>", TOp::Diferente}, {"!=", TOp::Diferente}, {"<", TOp::Menor},
            {">", TOp::Maior}, {"<=", TOp::MenorIgual}, {">=", TOp::MaiorIgual}};
        for (const auto &o : kOps) {
            if (Sim(o.s)) {
                Avancar();
                return Binario(o.op, std::move(a), Soma());
            }
        }
        if (Palavra("IS")) {
            Avancar();
            bool negado = false;
            if (Palavra("NOT")) {
                negado = true;
                Avancar();
            }
            if (!Palavra("NULL"))
                Erro();
            Avancar();
            auto n = No(negado ? TOp::NaoEhNulo : TOp::EhNulo);
            n->filhos.push_back(std::move(a));
            return n;
        }
        bool negado = false;
        // NOT after an operand can only introduce LIKE or IN here, as IS NOT NULL was handled
        // above. Anything else ends in the error below.
        if (Palavra("NOT")) {
            negado = true;
            Avancar();
        }
        if (Palavra("LIKE")) {
            Avancar();
            return Binario(negado ? TOp::NaoComo : TOp::Como, std::move(a), Soma());
        }
        if (Palavra("IN")) {
            Avancar();
            Esperar("(");
            auto n = No(negado ? TOp::NaoEm : TOp::Em);
            // The tested value goes first and the list items follow from index 1, which the
            // evaluator relies on. An empty list fails, since Soma needs an operand.
            n->filhos.push_back(std::move(a));
            for (;;) {
                n->filhos.push_back(Soma());
                if (Sim(",")) {
                    Avancar();
                    continue;
                }
                break;
            }
            Esperar(")");
            return n;
        }
        if (negado)
            Erro();
        return a;
    }
    // Left grouping matters for subtraction: 10 - 4 - 3 is (10 - 4) - 3 = 3. Both + and || produce
    // the same node, and the evaluator picks sum or concatenation from the operand types.
    std::unique_ptr<TFiltroNo> Soma()
    {
        auto a = Produto();
        for (;;) {
            if (Sim("+") || Sim("||")) {
                Avancar();
                a = Binario(TOp::Soma, std::move(a), Produto());
            } else if (Sim("-")) {
                Avancar();
                a = Binario(TOp::Subtracao, std::move(a), Produto());
            } else {
                return a;
            }
        }
    }
    std::unique_ptr<TFiltroNo> Produto()
    {
        auto a = Unario();
        for (;;) {
            if (Sim("*")) {
                Avancar();
                a = Binario(TOp::Multiplicacao, std::move(a), Unario());
            } else if (Sim("/")) {
                Avancar();
                a = Binario(TOp::Divisao, std::move(a), Unario());
            } else {
                return a;
            }
        }
    }
    // Binds tighter than * and /, so -2 * 3 is (-2) * 3.
    std::unique_ptr<TFiltroNo> Unario()
    {
        if (Sim("-")) {
            Avancar();
            auto n = No(TOp::Negativo);
            n->filhos.push_back(Unario());
            return n;
        }
        return Primario();
    }
    std::unique_ptr<TFiltroNo> Primario()
    {
        if (Sim("(")) {
            Avancar();
            // Starts again at the loosest level, so a whole condition may stand in parentheses.
            // They leave no node behind, as the tree's shape already holds the grouping.
            auto n = Ou();
            Esperar(")");
            return n;
        }
        if (FTipo == Numero) {
            auto n = No(TOp::Constante);
            bool ok = false;
            n->valor.tipo = TValorFiltro::Numero;
            n->valor.n = FValor.toDouble(&ok);
            if (!ok)
                Erro();
            Avancar();
            return n;
        }
        if (FTipo == Texto) {
            auto n = No(TOp::Constante);
            n->valor.tipo = TValorFiltro::Texto;
            n->valor.s = FValor;
            Avancar();
            return n;
        }
        if (FTipo != Ident)
            Erro();
        if (Palavra("NULL")) {
            Avancar();
            // A constant whose valor was left at its default, which is null. Comparing with it by
            // = or <> is false for any row; IS NULL is the test that works.
            return No(TOp::Constante);
        }
        if (Palavra("TRUE") || Palavra("FALSE")) {
            auto n = No(TOp::Constante);
            n->valor.tipo = TValorFiltro::Logico;
            // Must be read before Avancar, which replaces the current token.
            n->valor.n = Palavra("TRUE") ? 1 : 0;
            Avancar();
            return n;
        }
        // Copied before Avancar overwrites them: the token after the name decides whether it is a
        // function or a field.
        const QString nome = FValor;
        const bool citado = FCitado;
        Avancar();
        if (!citado && Sim("(")) {
            auto n = No(TOp::Funcao);
            n->funcao = nome.toUpper();
            // A new function needs its name here and a branch in TAvaliador::Valor, whose last
            // else takes whatever name is not tested there.
            static const char *const kFuncoes[] = {"UPPER", "LOWER", "TRIM", "LTRIM", "RTRIM"};
            bool conhecida = false;
            for (const char *f : kFuncoes)
                conhecida = conhecida || n->funcao == QLatin1String(f);
            if (!conhecida)
                Erro();
            Avancar();
            // The argument may be any expression, but just one: a comma would fail the check for
            // the closing parenthesis.
            n->filhos.push_back(Ou());
            Esperar(")");
            return n;
        }
        // Resolved while parsing, so a wrong name is reported when the filter is built and
        // evaluation needs no lookup by name.
        TField *campo = FDataSet.FindField(nome);
        if (!campo)
            throw EDatabaseError(QStringLiteral("Field '%1' not found").arg(nome));
        auto n = No(TOp::Campo);
        n->campo = campo->Index();
        return n;
    }

    const TDataSet &FDataSet;
    QString FTexto;
    int FPos = 0;
    TToken FTipo = Fim;
    QString FValor;
    bool FCitado = false;
};

bool TextoParaNumero(const QString &pTexto, bool pData, double &pNumero)
{
    if (pData) {
        TDateTime d = 0;
        if (TryStrToDateTime(pTexto, d)) {
            pNumero = d;
            return true;
        }
        const QDateTime iso = QDateTime::fromString(pTexto, Qt::ISODate);
        if (iso.isValid()) {
            pNumero = QDateTimeToDateTime(iso);
            return true;
        }
        return false;
    }
    bool ok = false;
    pNumero = pTexto.trimmed().toDouble(&ok);
    return ok || TryStrToFloat(pTexto, pNumero);
}

// A Boolean field compared with 'true' or 'false', as filters write it.
bool TextoParaLogico(const TValorFiltro &pTexto, const TValorFiltro &pOutro, double &pNumero)
{
    if (pTexto.tipo != TValorFiltro::Texto || pOutro.tipo != TValorFiltro::Logico)
        return false;
    const QString t = pTexto.s.trimmed();
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        pNumero = 1;
    else if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        pNumero = 0;
    else
        return false;
    return true;
}

// -1, 0, 1, or 2 when the two cannot be compared.
int Comparar(const TValorFiltro &a, const TValorFiltro &b, bool pSemCaixa)
{
    if (a.tipo == TValorFiltro::Texto && b.tipo == TValorFiltro::Texto) {
        const int c = a.s.compare(b.s, pSemCaixa ? Qt::CaseInsensitive : Qt::CaseSensitive);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    double x = a.n, y = b.n;
    if (TextoParaLogico(a, b, x) || TextoParaLogico(b, a, y))
        return x < y ? -1 : (x > y ? 1 : 0);
    if (a.tipo == TValorFiltro::Texto && !TextoParaNumero(a.s, b.data, x))
        return 2;
    if (b.tipo == TValorFiltro::Texto && !TextoParaNumero(b.s, a.data, y))
        return 2;
    return x < y ? -1 : (x > y ? 1 : 0);
}

// Matches s from i against the pattern p from j, where _ takes exactly one character and % any
// number, including none. For ABC and A%C, the A matches, then % tries the rest from B, which
// fails, and from C, which matches to the end.
bool Como(const QString &s, int i, const QString &p, int j, bool pSemCaixa)
{
    while (j < p.size()) {
        const QChar c = p.at(j);
        if (c == QLatin1Char('%')) {
            // Runs up to s.size() itself so that % can also match nothing at the end: A% accepts
            // A.
            for (int k = i; k <= s.size(); ++k)
                if (Como(s, k, p, j + 1, pSemCaixa))
                    return true;
            return false;
        }
        if (i >= s.size())
            return false;
        if (c != QLatin1Char('_')) {
            const bool igual = pSemCaixa ? s.at(i).toUpper() == c.toUpper() : s.at(i) == c;
            if (!igual)
                return false;
        }
        ++i;
        ++j;
    }
    // The pattern must cover the whole text, so AB alone does not match ABC.
    return i == s.size();
}

// The text form used by LIKE, concatenation and the functions. Those callers deal with null
// beforehand, so null never reaches them as an empty text.
QString ComoTexto(const TValorFiltro &v)
{
    switch (v.tipo) {
    case TValorFiltro::Texto: return v.s;
    case TValorFiltro::Numero: return FloatToStr(v.n);
    case TValorFiltro::Logico: return v.n != 0 ? QStringLiteral("True") : QStringLiteral("False");
    default: return QString();
    }
}

}  // namespace

namespace {
// Built as an aggregate in Avaliar, so the order of these three members must match the initializer
// there.
struct TAvaliador {
    const TDataSet &ds;
    int opcoes;
    // Reads a field's value by index. It is passed in because TDataSet::ValorCampo is private and
    // the friendship is granted to TDataSetFiltro, not to this type.
    std::function<const TValorCampo &(int)> ler;

    // Reduces a value to accept or reject: null rejects, a text accepts when not empty, a number
    // or Boolean when not zero. This lets a Boolean field stand alone as a condition.
    bool Verdade(const TFiltroNo &n) const
    {
        const TValorFiltro v = Valor(n);
        if (v.tipo == TValorFiltro::Nulo)
            return false;
        if (v.tipo == TValorFiltro::Texto)
            return !v.s.isEmpty();
        return v.n != 0;
    }

    static TValorFiltro Logico(bool b)
    {
        TValorFiltro v;
        v.tipo = TValorFiltro::Logico;
        v.n = b ? 1 : 0;
        return v;
    }

    // Evaluates a node and its children, returning a value of its own. Null passes through
    // arithmetic and functions, but comparisons, LIKE and IN turn it into false.
    TValorFiltro Valor(const TFiltroNo &n) const
    {
        const bool semCaixa = opcoes & foCaseInsensitive;
        switch (n.op) {
        case TOp::Constante:
            return n.valor;
        case TOp::Campo: {
            // The cast is needed because TDataSet offers Fields() only on a non-const object;
            // nothing is changed through it.
            const TField *f = const_cast<TDataSet &>(ds).Fields()[n.campo];
            // The contents are copied into v before returning, so no reference is held while
            // another field is being read.
            const TValorCampo &c = ler(n.campo);
            TValorFiltro v;
            if (c.nulo)
                return v;
            switch (ArmazenamentoDe(f->DataType())) {
            case TArmazenamento::Texto: v.tipo = TValorFiltro::Texto; v.s = c.s; break;
            case TArmazenamento::Bytes: v.tipo = TValorFiltro::Texto; v.s = QString::fromLatin1(c.b); break;
            case TArmazenamento::Logico: v.tipo = TValorFiltro::Logico; v.n = double(c.i); break;
            case TArmazenamento::Inteiro32:
            case TArmazenamento::Inteiro64: v.tipo = TValorFiltro::Numero; v.n = double(c.i); break;
            case TArmazenamento::Real:
                v.tipo = TValorFiltro::Numero;
                v.n = c.d;
                // A Real field that is not numeric is treated as a date, which makes Comparar
                // parse a text on the other side as one.
                v.data = !f->IsNumeric();
                break;
            }
            return v;
        }
        // The C++ operators stop early, so the right side is not evaluated once the left one
        // decides. A null operand counts as false here.
        case TOp::Ou: return Logico(Verdade(*n.filhos[0]) || Verdade(*n.filhos[1]));
        case TOp::E: return Logico(Verdade(*n.filhos[0]) && Verdade(*n.filhos[1]));
        // A null operand stays null and so still rejects the row. A comparison has already turned
        // null into false by this point, so NOT (A = 1) accepts a row whose A is null.
        case TOp::Nao: {
            const TValorFiltro v = Valor(*n.filhos[0]);
            if (v.tipo == TValorFiltro::Nulo)
                return v;
            return Logico(!Verdade(*n.filhos[0]));
        }
        case TOp::EhNulo: return Logico(Valor(*n.filhos[0]).tipo == TValorFiltro::Nulo);
        case TOp::NaoEhNulo: return Logico(Valor(*n.filhos[0]).tipo != TValorFiltro::Nulo);
        case TOp::Igual: case TOp::Diferente: case TOp::Menor: case TOp::Maior: case TOp::MenorIgual:
        case TOp::MaiorIgual: {
            const TValorFiltro a = Valor(*n.filhos[0]);
            TValorFiltro b = Valor(*n.filhos[1]);
            // Null on either side makes all six operators false, <> included: A <> 1 does not
            // accept rows where A is null.
            if (a.tipo == TValorFiltro::Nulo || b.tipo == TValorFiltro::Nulo)
                return Logico(false);
            // Delphi's partial compare: 'AB*' matches every text that starts with AB.
            if ((n.op == TOp::Igual || n.op == TOp::Diferente) && !(opcoes & foNoPartialCompare) &&
                a.tipo == TValorFiltro::Texto && b.tipo == TValorFiltro::Texto && b.s.endsWith(QLatin1Char('*'))) {
                // The star counts only at the end of the right-hand text and is cut off before the
                // test. With foNoPartialCompare set it is an ordinary character, as it is for <
                // and the other ordering operators.
                const bool prefixo = a.s.startsWith(b.s.left(b.s.size() - 1),
                                                    semCaixa ? Qt::CaseInsensitive : Qt::CaseSensitive);
                return Logico(n.op == TOp::Igual ? prefixo : !prefixo);
            }
            const int c = Comparar(a, b, semCaixa);
            // Values that cannot be compared are merely different: 'abc' <> 5 is true and the
            // other five operators give false.
            if (c == 2)
                return Logico(n.op == TOp::Diferente);
            switch (n.op) {
            case TOp::Igual: return Logico(c == 0);
            case TOp::Diferente: return Logico(c != 0);
            case TOp::Menor: return Logico(c < 0);
            case TOp::Maior: return Logico(c > 0);
            case TOp::MenorIgual: return Logico(c <= 0);
            default: return Logico(c >= 0);
            }
        }
        case TOp::Como: case TOp::NaoComo: {
            const TValorFiltro a = Valor(*n.filhos[0]);
            const TValorFiltro b = Valor(*n.filhos[1]);
            if (a.tipo == TValorFiltro::Nulo || b.tipo == TValorFiltro::Nulo)
                return Logico(false);
            // Both sides are turned into text, so a numeric field holding 125 matches LIKE '12%'.
            const bool r = Como(ComoTexto(a), 0, ComoTexto(b), 0, semCaixa);
            return Logico(n.op == TOp::Como ? r : !r);
        }
        case TOp::Em: case TOp::NaoEm: {
            const TValorFiltro a = Valor(*n.filhos[0]);
            if (a.tipo == TValorFiltro::Nulo)
                return Logico(false);
            bool achou = false;
            // Starts at 1 because child 0 is the tested value. Null items are skipped, so 2 NOT IN
            // (1, NULL) is true. Items go straight to Comparar, so a trailing star has no special
            // meaning in a list.
            for (size_t i = 1; i < n.filhos.size() && !achou; ++i) {
                const TValorFiltro b = Valor(*n.filhos[i]);
                achou = b.tipo != TValorFiltro::Nulo && Comparar(a, b, semCaixa) == 0;
            }
            return Logico(n.op == TOp::Em ? achou : !achou);
        }
        case TOp::Soma: case TOp::Subtracao: case TOp::Multiplicacao: case TOp::Divisao: {
            const TValorFiltro a = Valor(*n.filhos[0]);
            const TValorFiltro b = Valor(*n.filhos[1]);
            if (a.tipo == TValorFiltro::Nulo || b.tipo == TValorFiltro::Nulo)
                return TValorFiltro();
            TValorFiltro r;
            // One text operand is enough to concatenate. With left grouping, 1 + 2 + 'A' first
            // adds to 3 and then gives 3A.
            if (n.op == TOp::Soma && (a.tipo == TValorFiltro::Texto || b.tipo == TValorFiltro::Texto)) {
                r.tipo = TValorFiltro::Texto;
                r.s = ComoTexto(a) + ComoTexto(b);
                return r;
            }
            r.tipo = TValorFiltro::Numero;
            switch (n.op) {
            case TOp::Soma: r.n = a.n + b.n; break;
            case TOp::Subtracao: r.n = a.n - b.n; break;
            case TOp::Multiplicacao: r.n = a.n * b.n; break;
            default:
                // Division by zero gives null instead of an infinity, so a comparison using the
                // result is false.
                if (b.n == 0)
                    return TValorFiltro();
                r.n = a.n / b.n;
            }
            return r;
        }
        case TOp::Negativo: {
            TValorFiltro a = Valor(*n.filhos[0]);
            if (a.tipo == TValorFiltro::Numero)
                a.n = -a.n;
            return a;
        }
        case TOp::Funcao: {
            TValorFiltro a = Valor(*n.filhos[0]);
            if (a.tipo == TValorFiltro::Nulo)
                return a;
            // The argument becomes text whatever its type, so UPPER of a Boolean field gives TRUE
            // or FALSE.
            a.s = ComoTexto(a);
            a.tipo = TValorFiltro::Texto;
            if (n.funcao == QLatin1String("UPPER")) a.s = a.s.toUpper();
            else if (n.funcao == QLatin1String("LOWER")) a.s = a.s.toLower();
            else if (n.funcao == QLatin1String("TRIM")) a.s = a.s.trimmed();
            else if (n.funcao == QLatin1String("LTRIM")) { int i = 0; while (i < a.s.size() && a.s.at(i).isSpace()) ++i; a.s = a.s.mid(i); }
            else { int i = a.s.size(); while (i > 0 && a.s.at(i - 1).isSpace()) --i; a.s.truncate(i); }
            return a;
        }
        }
        // Each TOp returns in the switch above; one added without a case would evaluate to null.
        return TValorFiltro();
    }
};
}  // namespace

// The parser lives only for this call; the tree it leaves keeps no reference to the data set or to
// the text.
TDataSetFiltro::TDataSetFiltro(const TDataSet &pDataSet, const QString &pExpressao)
{
    TParser p(pDataSet, pExpressao);
    FRaiz = p.Expressao();
}

// Defined here, where TFiltroNo is a complete type, so the tree under FRaiz can be destroyed.
TDataSetFiltro::~TDataSetFiltro() = default;

// Judges the row that ValorCampo reads at the time of the call, so the data set must point its
// reading at the wanted row first. Options come with each call, so changing them needs no new
// parse.
bool TDataSetFiltro::Avaliar(const TDataSet &pDataSet, int pOptions) const
{
    TAvaliador a{pDataSet, pOptions, [&pDataSet](int i) -> const TValorCampo & { return pDataSet.ValorCampo(i); }};
    return a.Verdade(*FRaiz);
}
