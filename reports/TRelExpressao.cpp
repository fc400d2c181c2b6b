/*
 * Compiles the text of a report expression into a tree of TRelNo and evaluates that tree on
 * demand. Compilar runs TAnalisador, a recursive descent parser that asks a TRelResolvedor for
 * fields, parameters, variables and aggregate slots, so names are looked up once and not at each
 * evaluation. Avaliar then walks the tree with a TRelAmbiente, which supplies accumulators, page
 * number and print time. TRelAritmetica holds the rules for mixing integers, currency, reals,
 * dates, texts and Null. Tree height and parser depth are both bounded, because the work is
 * recursive.
 */
#include "reports/TRelExpressao.h"

#include <algorithm>
#include <cmath>

#include "DateUtils.h"
#include "SysUtils.h"
#include "TField.h"
#include "reports/TRelParametro.h"
#include "reports/TRelPipeline.h"
#include "uT_TipoComumException.h"

enum class TRelTipoNo : quint8 { Constante, Campo, Parametro, Variavel, Agregado, Unario, Binario, Funcao };

enum class TRelFuncao : quint8 {
    Pagina, Paginas, Linha, Data, Hora, Agora, Formatar, Se, Maiusculas, Minusculas, Aparar, Copia, Tamanho,
    Vazio, Nulo, Texto, Numero, Arredondar
};

// One struct serves each kind of node, and Tipo decides which fields count: Valor for a constant,
// Slot for a variable or aggregate, Operador for unary and binary nodes, Funcao for a call. Only
// Filhos is owned. Pipeline, Campo and Parametro are bare pointers from the resolver and must
// outlive the expression.
struct TRelNo {
    TRelTipoNo Tipo = TRelTipoNo::Constante;
    Variant Valor;
    TRelPipeline *Pipeline = nullptr;
    TField *Campo = nullptr;
    TRelParametro *Parametro = nullptr;
    int Slot = -1;
    TRelFuncao Funcao = TRelFuncao::Pagina;
    QString Operador;
    std::vector<std::unique_ptr<TRelNo>> Filhos;
    int Altura = 1;  // levels from here to the deepest leaf
};

namespace {

struct TFuncaoInfo {
    const char *Nome;
    TRelFuncao Funcao;
    int MinArgs;
    int MaxArgs;
};

// Names match without regard to case. The argument limits are what lets AvaliarNo index its
// children unchecked. A new function needs a value in TRelFuncao, a row here and a case in
// AvaliarNo.
constexpr TFuncaoInfo kFuncoes[] = {
    {"PAGINA", TRelFuncao::Pagina, 0, 0},         {"PAGINAS", TRelFuncao::Paginas, 0, 0},
    {"LINHA", TRelFuncao::Linha, 0, 0},           {"DATA", TRelFuncao::Data, 0, 0},
    {"HORA", TRelFuncao::Hora, 0, 0},             {"AGORA", TRelFuncao::Agora, 0, 0},
    {"FORMATAR", TRelFuncao::Formatar, 2, 2},     {"SE", TRelFuncao::Se, 3, 3},
    {"MAIUSCULAS", TRelFuncao::Maiusculas, 1, 1}, {"MINUSCULAS", TRelFuncao::Minusculas, 1, 1},
    {"APARAR", TRelFuncao::Aparar, 1, 1},         {"COPIA", TRelFuncao::Copia, 2, 3},
    {"TAMANHO", TRelFuncao::Tamanho, 1, 1},       {"VAZIO", TRelFuncao::Vazio, 1, 1},
    {"NULO", TRelFuncao::Nulo, 2, 2},             {"TEXTO", TRelFuncao::Texto, 1, 1},
    {"NUMERO", TRelFuncao::Numero, 1, 1},         {"ARREDONDAR", TRelFuncao::Arredondar, 1, 2},
};

struct TAgregadoInfo {
    const char *Nome;
    TRelCalculo Calculo;
};
// Looked up only for a name followed by "(", and before kFuncoes. Without parentheses such a name
// is taken as a variable or field.
constexpr TAgregadoInfo kAgregados[] = {
    {"SOMA", TRelCalculo::Soma},     {"CONTAGEM", TRelCalculo::Contagem}, {"MEDIA", TRelCalculo::Media},
    {"MINIMO", TRelCalculo::Minimo}, {"MAXIMO", TRelCalculo::Maximo},
};

const TFuncaoInfo *AcharFuncao(const QString &pNome)
{
    for (const TFuncaoInfo &f : kFuncoes)
        if (pNome.compare(QLatin1String(f.Nome), Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

const TAgregadoInfo *AcharAgregado(const QString &pNome)
{
    for (const TAgregadoInfo &a : kAgregados)
        if (pNome.compare(QLatin1String(a.Nome), Qt::CaseInsensitive) == 0)
            return &a;
    return nullptr;
}

bool EhPalavra(const QString &pTexto, const char *pPalavra)
{
    return pTexto.compare(QLatin1String(pPalavra), Qt::CaseInsensitive) == 0;
}

enum class TToken : quint8 { Fim, Numero, Texto, Nome, Parametro, Simbolo };

// Keeps one token of lookahead in FToken and FValor. Each precedence level has a method that calls
// the next tighter one: Ou, E, Nao, Comparacao, Soma, Produto, Unario, Primario. So 1 + 2 * 3
// becomes a "+" node holding 1 and a "*" node.
class TAnalisador {
public:
    TAnalisador(const QString &pTexto, TRelResolvedor &pResolvedor) : FTexto(pTexto), FResolvedor(pResolvedor)
    {
        // Loads the first token, which the parsing methods expect to find ready. It can already
        // throw, for instance on an unclosed quote.
        Avancar();
    }

    std::unique_ptr<TRelNo> Analisar()
    {
        auto lNo = Ou();
        // A complete expression must use up the text: in "1 2" the 2 is left over and refused.
        if (FToken != TToken::Fim)
            Erro(QStringLiteral("\"%1\" inesperado").arg(FValor));
        return lNo;
    }

private:
    [[noreturn]] void Erro(const QString &pMotivo) const
    {
        throw TExceptionValidacao(QStringLiteral("Expressão inválida (%1): %2").arg(pMotivo, FTexto));
    }

    // Reads the next token and leaves FPos just after it. FValor gets the content without quotes,
    // brackets or the parameter's colon, and the previous value is lost, so callers copy it first
    // if they still need it.
    void Avancar()
    {
        while (FPos < FTexto.size() && FTexto[FPos].isSpace())
            ++FPos;
        FValor.clear();
        if (FPos >= FTexto.size()) {
            FToken = TToken::Fim;
            return;
        }
        const QChar c = FTexto[FPos];
        // A point starts a number only when a digit follows, which leaves the point between a
        // pipeline and its field as a symbol. Something like "1.2.3" is collected whole here and
        // refused in Primario.
        if (c.isDigit() || (c == QLatin1Char('.') && FPos + 1 < FTexto.size() && FTexto[FPos + 1].isDigit())) {
            const int lInicio = FPos;
            while (FPos < FTexto.size() && (FTexto[FPos].isDigit() || FTexto[FPos] == QLatin1Char('.')))
                ++FPos;
            FValor = FTexto.mid(lInicio, FPos - lInicio);
            FToken = TToken::Numero;
            return;
        }
        if (c == QLatin1Char('\'')) {
            ++FPos;
            while (true) {
                if (FPos >= FTexto.size())
                    Erro(QStringLiteral("texto sem aspa de fechamento"));
                if (FTexto[FPos] == QLatin1Char('\'')) {
                    // Two quotes in a row stand for one inside the text: 'a''b' yields a'b.
                    if (FPos + 1 < FTexto.size() && FTexto[FPos + 1] == QLatin1Char('\'')) {
                        FValor += QLatin1Char('\'');
                        FPos += 2;
                        continue;
                    }
                    ++FPos;
                    break;
                }
                FValor += FTexto[FPos++];
            }
            FToken = TToken::Texto;
            return;
        }
        if (c == QLatin1Char('[')) {
            // Everything up to the first "]" is the name, so brackets admit blanks and signs that
            // a plain name cannot have.
            const int lFim = FTexto.indexOf(QLatin1Char(']'), FPos + 1);
            if (lFim < 0)
                Erro(QStringLiteral("nome sem colchete de fechamento"));
            FValor = FTexto.mid(FPos + 1, lFim - FPos - 1);
            FPos = lFim + 1;
            FToken = TToken::Nome;
            return;
        }
        if (c.isLetter() || c == QLatin1Char('_') || c == QLatin1Char(':')) {
            const bool lParametro = c == QLatin1Char(':');
            const int lInicio = lParametro ? FPos + 1 : FPos;
            FPos = lInicio;
            while (FPos < FTexto.size() && (FTexto[FPos].isLetterOrNumber() || FTexto[FPos] == QLatin1Char('_')))
                ++FPos;
            FValor = FTexto.mid(lInicio, FPos - lInicio);
            // Happens only after a lone colon, since a letter or underscore always puts at least
            // one character in the name.
            if (FValor.isEmpty())
                Erro(QStringLiteral("nome de parâmetro vazio"));
            FToken = lParametro ? TToken::Parametro : TToken::Nome;
            return;
        }
        static const QString kDuplos[] = {QStringLiteral("<>"), QStringLiteral("<="), QStringLiteral(">=")};
        // Two-character operators are tried first, or "<=" would be read as "<" followed by "=".
        for (const QString &d : kDuplos)
            if (FTexto.mid(FPos, 2) == d) {
                FValor = d;
                FPos += 2;
                FToken = TToken::Simbolo;
                return;
            }
        if (QStringLiteral("+-*/=<>(),.").contains(c)) {
            FValor = c;
            ++FPos;
            FToken = TToken::Simbolo;
            return;
        }
        Erro(QStringLiteral("caractere \"%1\" não reconhecido").arg(c));
    }

    bool Simbolo(const char *pSimbolo) const
    {
        return FToken == TToken::Simbolo && FValor == QLatin1String(pSimbolo);
    }
    bool Palavra(const char *pPalavra) const { return FToken == TToken::Nome && EhPalavra(FValor, pPalavra); }
    // Checks and consumes a required symbol, so the caller goes on with the token after it.
    void Esperar(const char *pSimbolo)
    {
        if (!Simbolo(pSimbolo))
            Erro(QStringLiteral("esperava \"%1\"").arg(QLatin1String(pSimbolo)));
        Avancar();
    }

    // Parsing, evaluating and freeing a tree all recurse over its levels: a layout's
    // expression is bounded, so that none (a long chain of "+", thousands of parentheses)
    // exhausts the stack of the thread that runs the report.
    static constexpr int kMaxNiveis = 256;

    [[noreturn]] void ErroNiveis() const
    {
        throw TExceptionValidacao(QStringLiteral("Expressão inválida (mais de %1 níveis de operações aninhadas): %2")
                                      .arg(kMaxNiveis)
                                      .arg(FTexto.left(80)));
    }

    // Sets a node's height from its children and refuses a tree that is too high. The parser's own
    // depth does not cover this: a chain of "+" is parsed in a loop, yet each operator adds a
    // level to the left. A chain of 255 operators reaches height 256 and passes; one more is
    // refused.
    std::unique_ptr<TRelNo> Medido(std::unique_ptr<TRelNo> pNo) const
    {
        for (const auto &f : pNo->Filhos)
            if (f)
                pNo->Altura = std::max(pNo->Altura, f->Altura + 1);
        if (pNo->Altura > kMaxNiveis)
            ErroNiveis();
        return pNo;
    }

    // One level of the parser's own recursion.
    struct TNivel {
        TAnalisador &A;
        explicit TNivel(TAnalisador &pA) : A(pA)
        {
            // Guards the recursion that builds no nodes, such as nested parentheses. Ou, Nao and
            // Unario each hold a TNivel where they can recurse, so every cycle in the grammar is
            // counted. Level 256 is accepted and 257 throws.
            if (++A.FNiveis > kMaxNiveis)
                A.ErroNiveis();
        }
        // Gives the level back on each way out, so only nesting counts and not the number of
        // groups side by side.
        ~TNivel() { --A.FNiveis; }
    };

    // The left operand must be pushed first, as AvaliarNo takes child 0 as the left side.
    std::unique_ptr<TRelNo> Binario(const QString &pOp, std::unique_ptr<TRelNo> A, std::unique_ptr<TRelNo> B) const
    {
        auto lNo = std::make_unique<TRelNo>();
        lNo->Tipo = TRelTipoNo::Binario;
        lNo->Operador = pOp;
        lNo->Filhos.push_back(std::move(A));
        lNo->Filhos.push_back(std::move(B));
        return Medido(std::move(lNo));
    }

    // Entry point for a full expression, used for the whole text, for parentheses and for each
    // call argument. The node stores "OU" for both spellings, so evaluation tests just one.
    std::unique_ptr<TRelNo> Ou()
    {
        const TNivel lNivel(*this);
        auto lNo = E();
        while (Palavra("OU") || Palavra("OR")) {
            Avancar();
            lNo = Binario(QStringLiteral("OU"), std::move(lNo), E());
        }
        return lNo;
    }
    std::unique_ptr<TRelNo> E()
    {
        auto lNo = Nao();
        while (Palavra("E") || Palavra("AND")) {
            Avancar();
            lNo = Binario(QStringLiteral("E"), std::move(lNo), Nao());
        }
        return lNo;
    }
    // Binds looser than a comparison: NAO A = B negates the result of A = B. Calling itself allows
    // NAO NAO A.
    std::unique_ptr<TRelNo> Nao()
    {
        if (Palavra("NAO") || Palavra("NOT")) {
            const TNivel lNivel(*this);
            Avancar();
            auto lNo = std::make_unique<TRelNo>();
            lNo->Tipo = TRelTipoNo::Unario;
            lNo->Operador = QStringLiteral("NAO");
            lNo->Filhos.push_back(Nao());
            return Medido(std::move(lNo));
        }
        return Comparacao();
    }
    // Takes at most one comparison. In A < B < C the second "<" stays unread and is reported as
    // unexpected by the caller up the chain.
    std::unique_ptr<TRelNo> Comparacao()
    {
        auto lNo = Soma();
        // Simbolo compares the whole token, so "<" does not match "<=" and the order of the list
        // is free.
        for (const char *op : {"=", "<>", "<", ">", "<=", ">="})
            if (Simbolo(op)) {
                Avancar();
                return Binario(QLatin1String(op), std::move(lNo), Soma());
            }
        return lNo;
    }
    // Looping instead of recursing groups from the left: 10 - 4 - 3 is (10 - 4) - 3 = 3.
    std::unique_ptr<TRelNo> Soma()
    {
        auto lNo = Produto();
        while (Simbolo("+") || Simbolo("-")) {
            // Copied because Avancar clears FValor.
            const QString lOp = FValor;
            Avancar();
            lNo = Binario(lOp, std::move(lNo), Produto());
        }
        return lNo;
    }
    std::unique_ptr<TRelNo> Produto()
    {
        auto lNo = Unario();
        while (Simbolo("*") || Simbolo("/")) {
            const QString lOp = FValor;
            Avancar();
            lNo = Binario(lOp, std::move(lNo), Unario());
        }
        return lNo;
    }
    // Binds tighter than "*", so -2 * 3 is (-2) * 3, and a sign may follow an operator as in 2 *
    // -3.
    std::unique_ptr<TRelNo> Unario()
    {
        if (Simbolo("-")) {
            const TNivel lNivel(*this);
            Avancar();
            auto lNo = std::make_unique<TRelNo>();
            lNo->Tipo = TRelTipoNo::Unario;
            lNo->Operador = QStringLiteral("-");
            lNo->Filhos.push_back(Unario());
            return Medido(std::move(lNo));
        }
        return Primario();
    }

    std::unique_ptr<TRelNo> Constante(const Variant &pValor)
    {
        auto lNo = std::make_unique<TRelNo>();
        lNo->Valor = pValor;
        return lNo;
    }

    // Reads a literal, a parameter, a group or a name. A name is tried as a call, a pipeline's
    // field, a constant, a function without arguments, a variable and at last a field. The order
    // matters: a field called DATA is reached only with its pipeline in front.
    std::unique_ptr<TRelNo> Primario()
    {
        if (FToken == TToken::Numero) {
            const QString lTexto = FValor;
            Avancar();
            bool lOk = false;
            if (!lTexto.contains(QLatin1Char('.'))) {
                const qint64 lInteiro = lTexto.toLongLong(&lOk);
                // The sign is a separate token, so the value is never negative here. 2147483647
                // stays an int, 2147483648 becomes a long long, and digits beyond 64 bits fall
                // through to the double below.
                if (lOk)
                    return Constante(lInteiro <= 0x7fffffff ? Variant(int(lInteiro))
                                                            : Variant(static_cast<long long>(lInteiro)));
            }
            const double lReal = lTexto.toDouble(&lOk);
            if (!lOk)
                Erro(QStringLiteral("número \"%1\" mal formado").arg(lTexto));
            return Constante(Variant(lReal));
        }
        if (FToken == TToken::Texto) {
            const QString lTexto = FValor;
            Avancar();
            return Constante(Variant(lTexto));
        }
        if (FToken == TToken::Parametro) {
            // Resolved before Avancar, while FValor still holds the name for the error message.
            TRelParametro *lParametro = FResolvedor.ResolverParametro(FValor);
            if (!lParametro)
                Erro(QStringLiteral("parâmetro \"%1\" não existe no relatório").arg(FValor));
            Avancar();
            auto lNo = std::make_unique<TRelNo>();
            lNo->Tipo = TRelTipoNo::Parametro;
            lNo->Parametro = lParametro;
            return lNo;
        }
        if (Simbolo("(")) {
            Avancar();
            // Parentheses only steer the parsing and leave no node behind.
            auto lNo = Ou();
            Esperar(")");
            return lNo;
        }
        if (FToken != TToken::Nome)
            Erro(FToken == TToken::Fim ? QStringLiteral("fim inesperado") : QStringLiteral("\"%1\" inesperado").arg(FValor));
        const QString lNome = FValor;
        Avancar();
        if (Simbolo("("))
            return Chamada(lNome);
        if (Simbolo(".")) {
            Avancar();
            if (FToken != TToken::Nome)
                Erro(QStringLiteral("esperava o campo depois de \"%1.\"").arg(lNome));
            const QString lCampo = FValor;
            Avancar();
            return Campo(lNome, lCampo);
        }
        if (EhPalavra(lNome, "VERDADEIRO"))
            return Constante(Variant(true));
        if (EhPalavra(lNome, "FALSO"))
            return Constante(Variant(false));
        if (EhPalavra(lNome, "NULO"))
            return Constante(Variant::Null());
        // Functions that take no arguments may be written without parentheses, so PAGINA equals
        // PAGINA().
        if (const TFuncaoInfo *f = AcharFuncao(lNome); f && f->MinArgs == 0)
            return Funcao(*f, {});
        // A negative slot means the name is no variable, and it is then tried as a field.
        const int lVariavel = FResolvedor.ResolverVariavel(lNome);
        if (lVariavel >= 0) {
            auto lNo = std::make_unique<TRelNo>();
            lNo->Tipo = TRelTipoNo::Variavel;
            lNo->Slot = lVariavel;
            return lNo;
        }
        return Campo(QString(), lNome);
    }

    // The resolver fills the node's Pipeline and Campo by reference. An empty pPipeline asks it to
    // find the field by its name alone.
    std::unique_ptr<TRelNo> Campo(const QString &pPipeline, const QString &pCampo)
    {
        auto lNo = std::make_unique<TRelNo>();
        lNo->Tipo = TRelTipoNo::Campo;
        if (!FResolvedor.ResolverCampo(pPipeline, pCampo, lNo->Pipeline, lNo->Campo))
            Erro(pPipeline.isEmpty() ? QStringLiteral("nome \"%1\" desconhecido").arg(pCampo)
                                     : QStringLiteral("campo \"%1.%2\" desconhecido").arg(pPipeline, pCampo));
        return lNo;
    }

    std::unique_ptr<TRelNo> Funcao(const TFuncaoInfo &pInfo, std::vector<std::unique_ptr<TRelNo>> pArgs)
    {
        if (int(pArgs.size()) < pInfo.MinArgs || int(pArgs.size()) > pInfo.MaxArgs)
            Erro(QStringLiteral("%1 recebe %2 argumento(s)")
                     .arg(QLatin1String(pInfo.Nome))
                     .arg(pInfo.MinArgs == pInfo.MaxArgs ? QString::number(pInfo.MinArgs)
                                                         : QStringLiteral("%1 a %2").arg(pInfo.MinArgs).arg(pInfo.MaxArgs)));
        auto lNo = std::make_unique<TRelNo>();
        lNo->Tipo = TRelTipoNo::Funcao;
        lNo->Funcao = pInfo.Funcao;
        lNo->Filhos = std::move(pArgs);
        // LINHA is tied to the body's pipeline at compile time; with none, evaluation yields 0.
        if (pInfo.Funcao == TRelFuncao::Linha)
            lNo->Pipeline = FResolvedor.PipelineDoCorpo();
        return Medido(std::move(lNo));
    }

    // Arguments are parsed before the name is looked up, so an error inside them is reported ahead
    // of an unknown function.
    std::unique_ptr<TRelNo> Chamada(const QString &pNome)
    {
        Avancar();  // "("
        std::vector<std::unique_ptr<TRelNo>> lArgs;
        if (!Simbolo(")")) {
            lArgs.push_back(Ou());
            while (Simbolo(",")) {
                Avancar();
                lArgs.push_back(Ou());
            }
        }
        Esperar(")");
        if (const TAgregadoInfo *a = AcharAgregado(pNome)) {
            // CONTAGEM may come without an argument, while the other aggregates need exactly one.
            if (lArgs.size() > 1 || (lArgs.empty() && a->Calculo != TRelCalculo::Contagem))
                Erro(QStringLiteral("%1 recebe um argumento").arg(QLatin1String(a->Nome)));
            auto lNo = std::make_unique<TRelNo>();
            lNo->Tipo = TRelTipoNo::Agregado;
            if (!lArgs.empty())
                lNo->Filhos.push_back(std::move(lArgs.front()));
            // The height check comes before registration, so a tree that is too high never reaches
            // the resolver.
            lNo = Medido(std::move(lNo));
            // The resolver gets a bare pointer to the argument, which this node still owns. Moving
            // the node's unique_ptr into a parent later does not change that address.
            lNo->Slot = FResolvedor.RegistrarAgregado(a->Calculo, lNo->Filhos.empty() ? nullptr : lNo->Filhos[0].get());
            if (lNo->Slot < 0)
                Erro(QStringLiteral("%1 não pode ser usado nesta banda").arg(QLatin1String(a->Nome)));
            return lNo;
        }
        const TFuncaoInfo *f = AcharFuncao(pNome);
        if (!f)
            Erro(QStringLiteral("função \"%1\" desconhecida").arg(pNome));
        return Funcao(*f, std::move(lArgs));
    }

    QString FTexto;
    TRelResolvedor &FResolvedor;
    // Position of the first character after the current token.
    int FPos = 0;
    TToken FToken = TToken::Fim;
    QString FValor;
    int FNiveis = 0;
};

bool EhPaginas(const TRelNo &pNo)
{
    return pNo.Tipo == TRelTipoNo::Funcao && pNo.Funcao == TRelFuncao::Paginas;
}

// The page count is a mark in a text until the document ends: it may only be
// joined into texts, never computed with.
bool VerificarTotalPaginas(const TRelNo &pNo, bool pEmTexto, bool &pUsa)
{
    // Sets pUsa even when the position is refused; the caller then throws and the flag no longer
    // matters.
    if (EhPaginas(pNo)) {
        pUsa = true;
        return pEmTexto;
    }
    const bool lJuncao = pNo.Tipo == TRelTipoNo::Binario && pNo.Operador == QLatin1String("+");
    const bool lTexto = pNo.Tipo == TRelTipoNo::Funcao && pNo.Funcao == TRelFuncao::Texto;
    // A "+" passes the text context on to its operands and TEXTO opens one for its argument; other
    // nodes close it. PAGINA + '/' + PAGINAS is accepted, while PAGINAS * 2 and
    // MAIUSCULAS(PAGINAS) are refused.
    for (const auto &f : pNo.Filhos)
        if (!VerificarTotalPaginas(*f, (pEmTexto && lJuncao) || lTexto, pUsa))
            return false;
    return true;
}

bool EhTexto(const Variant &v) { return VarIsStr(v); }
// Booleans are left out explicitly so that they do not select integer arithmetic.
bool EhInteiro(const Variant &v) { return VarIsOrdinal(v) && v.VarType() != varBoolean; }

enum class TClasseNumero { Inteiro, Moeda, Real };

// Picks the arithmetic for a pair of operands. Two integers stay integer, currency with currency
// or an integer stays currency, and any other mix is computed as double, including currency with a
// real.
TClasseNumero Classe(const Variant &A, const Variant &B)
{
    if (EhInteiro(A) && EhInteiro(B))
        return TClasseNumero::Inteiro;
    const auto lMoeda = [](const Variant &v) { return v.VarType() == varCurrency || EhInteiro(v); };
    if (lMoeda(A) && lMoeda(B))
        return TClasseNumero::Moeda;
    return TClasseNumero::Real;
}

// Results that fit go back to int: 5 - 3 gives an int, while 2000000000 + 2000000000 gives the
// long long 4000000000.
Variant Inteiro64(qint64 v)
{
    if (v >= INT_MIN && v <= INT_MAX)
        return Variant(int(v));
    return Variant(static_cast<long long>(v));
}

}  // namespace

namespace TRelAritmetica {

Variant Somar(const Variant &A, const Variant &B)
{
    // Text wins over every other rule: 5 + '1' is '51', and a Null joined to a text counts as
    // empty instead of voiding it.
    if (EhTexto(A) || EhTexto(B))
        return Variant(ComoTexto(A) + ComoTexto(B));
    // Empty is neutral and returns the other operand, while Null with a value gives Null. Empty
    // with Null gives Null in either order.
    if (A.IsNull() || B.IsNull() || A.IsEmpty() || B.IsEmpty())
        return A.IsEmpty() ? B : (B.IsEmpty() ? A : Variant::Null());
    // Dates count in days, so a date plus 7 is the same time a week later.
    if (A.VarType() == varDate || B.VarType() == varDate)
        return Variant::FromDate(A.AsDouble() + B.AsDouble());
    switch (Classe(A, B)) {
    case TClasseNumero::Inteiro: return Inteiro64(A.AsInt64() + B.AsInt64());
    case TClasseNumero::Moeda: return Variant(A.AsCurrency() + B.AsCurrency());
    default: return Variant(A.AsDouble() + B.AsDouble());
    }
}

Variant Subtrair(const Variant &A, const Variant &B)
{
    if (A.IsNull() || B.IsNull())
        return Variant::Null();
    // Two dates give a plain number of days, where 1.5 means 36 hours. A date minus a number,
    // handled next, stays a date.
    if (A.VarType() == varDate && B.VarType() == varDate)
        return Variant(A.AsDouble() - B.AsDouble());
    if (A.VarType() == varDate)
        return Variant::FromDate(A.AsDouble() - B.AsDouble());
    switch (Classe(A, B)) {
    case TClasseNumero::Inteiro: return Inteiro64(A.AsInt64() - B.AsInt64());
    case TClasseNumero::Moeda: return Variant(A.AsCurrency() - B.AsCurrency());
    default: return Variant(A.AsDouble() - B.AsDouble());
    }
}

Variant Multiplicar(const Variant &A, const Variant &B)
{
    if (A.IsNull() || B.IsNull())
        return Variant::Null();
    switch (Classe(A, B)) {
    case TClasseNumero::Inteiro: return Inteiro64(A.AsInt64() * B.AsInt64());
    case TClasseNumero::Moeda: return Variant(A.AsCurrency() * B.AsCurrency());
    default: return Variant(A.AsDouble() * B.AsDouble());
    }
}

Variant Dividir(const Variant &A, const Variant &B)
{
    // Null is tested before zero, so Null / 0 is Null and raises nothing.
    if (A.IsNull() || B.IsNull())
        return Variant::Null();
    const double lDivisor = B.AsDouble();
    if (lDivisor == 0)
        throw EZeroDivide(QStringLiteral("Divisão por zero"));
    // Integers are divided as currency too, never with integer division.
    if (Classe(A, B) != TClasseNumero::Real)
        return Variant(A.AsCurrency() / B.AsCurrency());
    return Variant(A.AsDouble() / lDivisor);
}

QString ComoTexto(const Variant &pValor)
{
    if (pValor.IsNull() || pValor.IsEmpty())
        return QString();
    if (pValor.VarType() == varDate) {
        const TDateTime lData = pValor.AsDateTime();
        // The whole part of a TDateTime is the day and the fraction the time. A value without a
        // fraction is printed without the time.
        if (lData == std::floor(lData))
            return FormatDateTime(QStringLiteral("dd/mm/yyyy"), lData);
        return FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), lData);
    }
    return VarToStr(pValor);
}

// The value's type decides how the mask is read: as a date mask for dates, as a number mask for
// numbers. Null and Empty give an empty text whatever the mask.
QString Formatar(const QString &pFormato, const Variant &pValor)
{
    if (pValor.IsNull() || pValor.IsEmpty())
        return QString();
    if (pFormato.isEmpty())
        return ComoTexto(pValor);
    if (pValor.VarType() == varDate)
        return FormatDateTime(pFormato, pValor.AsDateTime());
    if (VarIsNumeric(pValor) && pValor.VarType() != varBoolean)
        return FormatFloat(pFormato, pValor.AsDouble());
    // A text that reads as a number takes the number mask; any other text, like a boolean, comes
    // out unformatted.
    if (EhTexto(pValor)) {
        double lNumero = 0;
        if (TryStrToFloat(pValor.AsString(), lNumero))
            return FormatFloat(pFormato, lNumero);
    }
    return ComoTexto(pValor);
}

}  // namespace TRelAritmetica

// Defaulted here because TRelNo is complete only in this file, and deleting the tree needs the
// full type.
TRelExpressao::~TRelExpressao() = default;

// Parses, then checks where PAGINAS appears. Syntax errors and unresolved names throw
// TExceptionValidacao, so a returned expression has a whole tree.
std::shared_ptr<TRelExpressao> TRelExpressao::Compilar(const QString &pTexto, TRelResolvedor &pResolvedor)
{
    std::shared_ptr<TRelExpressao> lExpressao(new TRelExpressao);
    lExpressao->FTexto = pTexto;
    TAnalisador lAnalisador(pTexto, pResolvedor);
    lExpressao->FRaiz = lAnalisador.Analisar();
    // Starts in text context, so PAGINAS alone is a valid expression. The same walk fills
    // FUsaTotalPaginas.
    if (!VerificarTotalPaginas(*lExpressao->FRaiz, true, lExpressao->FUsaTotalPaginas))
        throw TExceptionValidacao(
            QStringLiteral("Expressão inválida (PAGINAS só pode ser juntado a textos): %1").arg(pTexto));
    return lExpressao;
}

Variant TRelExpressao::Avaliar(const TRelAmbiente &pAmbiente) const
{
    // An Exception from any level is rethrown with the expression's text, which tells the user
    // which formula failed.
    try {
        return AvaliarNo(*FRaiz, pAmbiente);
    } catch (const Exception &E) {
        throw TExceptionValidacao(QStringLiteral("Erro ao calcular a expressão %1: %2").arg(FTexto, E.Message()));
    }
}

// Evaluates one node, asking for children only as it needs them. Tree nodes are not changed, so
// the same tree can be evaluated again for the next row.
Variant TRelExpressao::AvaliarNo(const TRelNo &pNo, const TRelAmbiente &pAmbiente)
{
    using namespace TRelAritmetica;
    // Each call evaluates the child anew, so cases that use a value twice keep it in a local.
    const auto lFilho = [&](int i) { return AvaliarNo(*pNo.Filhos[size_t(i)], pAmbiente); };
    switch (pNo.Tipo) {
    case TRelTipoNo::Constante: return pNo.Valor;
    case TRelTipoNo::Campo: return pNo.Campo->AsVariant();
    case TRelTipoNo::Parametro: return pNo.Parametro->Valor();
    case TRelTipoNo::Variavel:
    // An aggregate's argument is not evaluated here: the node only reads the accumulator in its
    // slot.
    case TRelTipoNo::Agregado: return pAmbiente.Acumulador(pNo.Slot);
    case TRelTipoNo::Unario: {
        const Variant v = lFilho(0);
        // Negating Null gives Null, unlike E and OU, which always give true or false.
        if (pNo.Operador == QLatin1String("NAO"))
            return v.IsNull() ? Variant::Null() : Variant(!v.AsBoolean());
        // Computing 0 - v reuses the type rules of Subtrair: an integer stays an integer and Null
        // stays Null.
        return Subtrair(Variant(0), v);
    }
    case TRelTipoNo::Binario: {
        const QString &op = pNo.Operador;
        if (op == QLatin1String("E")) {
            const Variant a = lFilho(0);
            // A false left side skips the right one, so X <> 0 E 10 / X > 1 does not divide when X
            // is 0. A Null on either side makes the result false.
            if (!a.IsNull() && !a.AsBoolean())
                return Variant(false);
            const Variant b = lFilho(1);
            return Variant(!a.IsNull() && !b.IsNull() && b.AsBoolean());
        }
        if (op == QLatin1String("OU")) {
            const Variant a = lFilho(0);
            // A true left side skips the right one. A Null on the left still lets the right
            // decide: Null OU true is true.
            if (!a.IsNull() && a.AsBoolean())
                return Variant(true);
            const Variant b = lFilho(1);
            return Variant(!b.IsNull() && b.AsBoolean());
        }
        // Both sides are evaluated from here on. The arithmetic functions deal with Null
        // themselves; among comparisons, "<>" is true when exactly one side is Null and false when
        // both are.
        const Variant a = lFilho(0);
        const Variant b = lFilho(1);
        if (op == QLatin1String("+"))
            return Somar(a, b);
        if (op == QLatin1String("-"))
            return Subtrair(a, b);
        if (op == QLatin1String("*"))
            return Multiplicar(a, b);
        if (op == QLatin1String("/"))
            return Dividir(a, b);
        // Comparisons with Null are false, as in SQL.
        if (a.IsNull() || b.IsNull())
            return Variant(op == QLatin1String("<>") && a.IsNull() != b.IsNull());
        if (op == QLatin1String("="))
            return Variant(a == b);
        if (op == QLatin1String("<>"))
            return Variant(a != b);
        if (op == QLatin1String("<"))
            return Variant(a < b);
        if (op == QLatin1String(">"))
            return Variant(a > b);
        if (op == QLatin1String("<="))
            return Variant(a <= b);
        // Only ">=" is left, as the parser creates no other binary operator.
        return Variant(a >= b);
    }
    case TRelTipoNo::Funcao: break;
    }
    switch (pNo.Funcao) {
    case TRelFuncao::Pagina: return Variant(pAmbiente.Pagina());
    // Yields the mark, not a number, because the count is unknown until the pages are laid out.
    // TRelDocumento::TextoFinal puts the number in its place.
    case TRelFuncao::Paginas: return Variant(QString(kRelMarcaTotalPaginas));
    case TRelFuncao::Linha: return Variant(pNo.Pipeline ? pNo.Pipeline->Linha() : 0);
    // A moment of 45000.75 gives 45000 for DATA and 0.75, which is 18:00, for HORA. Both come from
    // the environment's print time, not the clock.
    case TRelFuncao::Data: return Variant::FromDate(std::floor(pAmbiente.MomentoImpressao()));
    case TRelFuncao::Hora: {
        const TDateTime m = pAmbiente.MomentoImpressao();
        return Variant::FromDate(m - std::floor(m));
    }
    case TRelFuncao::Agora: return Variant::FromDate(pAmbiente.MomentoImpressao());
    case TRelFuncao::Formatar: return Variant(Formatar(lFilho(0).AsString(), lFilho(1)));
    case TRelFuncao::Se: {
        const Variant c = lFilho(0);
        // Only the chosen branch is evaluated, so the other may hold a division that would fail. A
        // Null condition takes the third argument.
        return (!c.IsNull() && c.AsBoolean()) ? lFilho(1) : lFilho(2);
    }
    case TRelFuncao::Maiusculas: return Variant(ComoTexto(lFilho(0)).toUpper());
    case TRelFuncao::Minusculas: return Variant(ComoTexto(lFilho(0)).toLower());
    case TRelFuncao::Aparar: return Variant(ComoTexto(lFilho(0)).trimmed());
    case TRelFuncao::Copia: {
        const QString s = ComoTexto(lFilho(0));
        // Positions start at 1: COPIA('ABCDE', 2, 3) becomes mid(1, 3), 'BCD'. A start below 1
        // counts as 1, a missing length reaches the end of the text and a negative one gives an
        // empty text.
        const int lInicio = std::max(1, lFilho(1).AsInteger());
        const int lTamanho = pNo.Filhos.size() > 2 ? lFilho(2).AsInteger() : int(s.size());
        return Variant(s.mid(lInicio - 1, std::max(0, lTamanho)));
    }
    case TRelFuncao::Tamanho: return Variant(int(ComoTexto(lFilho(0)).size()));
    case TRelFuncao::Vazio: {
        const Variant v = lFilho(0);
        // A text of blanks counts as empty; the number 0 does not.
        return Variant(v.IsNull() || v.IsEmpty() || (EhTexto(v) && v.AsString().trimmed().isEmpty()));
    }
    case TRelFuncao::Nulo: {
        const Variant v = lFilho(0);
        // The replacement is evaluated only when needed. An empty text is not Null and is returned
        // as it is.
        return (v.IsNull() || v.IsEmpty()) ? lFilho(1) : v;
    }
    case TRelFuncao::Texto: return Variant(ComoTexto(lFilho(0)));
    case TRelFuncao::Numero: {
        const Variant v = lFilho(0);
        // Values that are not text pass through with their type unchanged; only texts are
        // converted.
        if (v.IsNull() || !EhTexto(v))
            return v;
        return Variant(StrToFloat(v.AsString().trimmed()));
    }
    case TRelFuncao::Arredondar: {
        const Variant v = lFilho(0);
        if (v.IsNull())
            return v;
        const int lCasas = pNo.Filhos.size() > 1 ? lFilho(1).AsInteger() : 0;
        // With 2 places, 12.346 becomes 1234.6, rounds to 1235 and returns as 12.35. Negative
        // places round to the left of the point: with -2, 1260 becomes 1300. Halves go away from
        // zero.
        const double f = std::pow(10.0, lCasas);
        return Variant(std::round(v.AsDouble() * f) / f);
    }
    }
    return Variant::Null();
}
