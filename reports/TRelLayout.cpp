/*
 * Reads a report layout from its line-based text and writes it back. Reading goes from the
 * header's version to TLeitorLinhas, which cuts the text into an element word and its properties,
 * then to TLeitorLayout, which creates each element and has its Propriedades take the values
 * through TVisitanteLeitura, going down one method per level of braces. Writing walks the same
 * elements with TVisitanteEscrita, which keeps just what differs from the defaults. Both
 * directions share kNovidades: the reader refuses what is newer than the declared version, and the
 * writer works out the lowest version to declare. Errors in the body of the layout are thrown with
 * the number of a line.
 */
#include "reports/TRelLayout.h"

#include <QSet>
#include <algorithm>
#include <QStringList>
#include <utility>
#include <vector>

#include "reports/TRelPropriedades.h"
#include "reports/TRelSubRelatorio.h"
#include "reports/TRelatorio.h"
#include "uT_TipoComumException.h"

namespace {

// First word of the header line, followed by the version number; Ler demands it and the writer
// puts it back.
const QString kAssinatura = QStringLiteral("zelnar-relatorio");

// The line number goes in before the reason, so a "%1" inside the reason, which may quote text of
// the file, is not taken for a place to fill.
[[noreturn]] void Falhar(int pLinha, const QString &pMotivo)
{
    throw TExceptionValidacao(QStringLiteral("Layout de relatório inválido (linha %1): %2").arg(pLinha).arg(pMotivo));
}

QString NumeroTexto(double pValor)
{
    // Also catches negative zero, which compares equal to 0 and would otherwise be written as
    // "-0".
    if (pValor == 0)
        return QStringLiteral("0");
    // Fifteen significant digits hide binary rounding noise: 0.1 + 0.2 is written as 0.3, not
    // 0.30000000000000004.
    return QString::number(pValor, 'g', 15);
}

// An opaque colour takes the short form, #rrggbb; one with transparency takes #aarrggbb, alpha
// first. These and "nenhuma" are the forms that the reading visitor's Cor accepts.
QString CorTexto(const QColor &pCor)
{
    if (!pCor.isValid())
        return QStringLiteral("nenhuma");
    return pCor.alpha() == 255 ? pCor.name(QColor::HexRgb) : pCor.name(QColor::HexArgb);
}

// Compares the colours as they would be written, in 8-bit channels, since QColor's own equality
// also looks at the colour model. Two invalid colours are equal, and an invalid one differs from
// every valid one, even from transparent black.
bool MesmaCor(const QColor &A, const QColor &B)
{
    if (!A.isValid() || !B.isValid())
        return A.isValid() == B.isValid();
    return A.rgba() == B.rgba();
}

// Puts a text in quotes so that it fits on one line: the reader splits the file at line breaks
// before it looks at quotes. Every escape made here is undone in TLeitorLinhas::Analisar, so the
// two must change together.
QString Citar(const QString &pTexto)
{
    QString r;
    r.reserve(pTexto.size() + 2);
    r += QLatin1Char('"');
    for (const QChar c : pTexto) {
        switch (c.unicode()) {
        case '\\': r += QStringLiteral("\\\\"); break;
        case '"': r += QStringLiteral("\\\""); break;
        case '\n': r += QStringLiteral("\\n"); break;
        case '\r': r += QStringLiteral("\\r"); break;
        case '\t': r += QStringLiteral("\\t"); break;
        default:
            if (c.unicode() < 0x20)
                r += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                r += c;
        }
    }
    r += QLatin1Char('"');
    return r;
}

// What each layout version added: an older file may not use it, and a layout is
// written in the oldest version that holds everything it uses.
struct TNovidade {
    const char *Elemento;     // nullptr: on any element
    const char *Propriedade;  // nullptr: the element itself
    int Versao;
};
// Whatever is added to the format needs an entry here. Without one it counts as version 1, so it
// would be accepted in old files and written under a version whose readers do not know it.
constexpr TNovidade kNovidades[] = {
    {"regiao", nullptr, 2},
    {nullptr, "regiao", 2},
    {"codigo-barras", "rotacao", 2},
    {"texto", "rotacao", 2},
    {"memo", "rotacao", 2},
    {"grupo", "reinicia-paginas", 2},
    {"subrelatorio", "secao", 2},
    {"subrelatorio", "reinicia-paginas", 2},
    {"subrelatorio", "colunas", 2},
    {"subrelatorio", "largura-coluna", 2},
    {"subrelatorio", "espaco-colunas", 2},
    {"subrelatorio", "ordem-colunas", 2},
};

// The version a property (empty: the element word itself) needs; 1 when it always was.
int VersaoDe(const QString &pElemento, const QString &pPropriedade)
{
    // The first matching entry decides. For example, "rotacao" in "texto" gives 2, "margem" in
    // "texto" finds nothing and gives 1, and "regiao" as a property gives 2 in any element, by the
    // entry without one.
    for (const TNovidade &n : kNovidades) {
        if (n.Elemento && pElemento != QLatin1String(n.Elemento))
            continue;
        if (pPropriedade.isEmpty() ? n.Propriedade != nullptr : (!n.Propriedade || pPropriedade != QLatin1String(n.Propriedade)))
            continue;
        return n.Versao;
    }
    return 1;
}

// ---- Lines --------------------------------------------------------------------

struct TValor {
    QString Texto;
    bool Citado = false;
};

// One element as read: its word, its properties in file order with the block texts already filled
// in, and whether a "{" opened its contents. A closing brace arrives as a line whose word is "}".
struct TLinha {
    int Numero = 0;
    QString Palavra;
    std::vector<std::pair<QString, TValor>> Propriedades;
    bool AbreBloco = false;
    bool FechaBloco() const { return Palavra == QLatin1String("}"); }
};

// Cuts the text into element lines. The position moves forward only and is shared by Proxima and
// the block reading in Analisar, so the lines of a block are consumed with their element and are
// not seen as elements or comments.
class TLeitorLinhas {
public:
    // The header line has been checked by the caller: reading starts below it.
    explicit TLeitorLinhas(const QString &pTexto) : FLinhas(pTexto.split(QLatin1Char('\n'))), FPos(1)
    {
        // Takes the carriage return off files with Windows line ends; a block's end mark is
        // compared with the whole line and would not match with it left on.
        for (QString &l : FLinhas)
            if (l.endsWith(QLatin1Char('\r')))
                l.chop(1);
    }

    // The next significant line; false at the end of the text.
    bool Proxima(TLinha &pLinha)
    {
        while (FPos < FLinhas.size()) {
            const QString lBruta = FLinhas[FPos++];
            const QString lTexto = lBruta.trimmed();
            if (lTexto.isEmpty() || lTexto.startsWith(QLatin1Char('#')))
                continue;
            pLinha = TLinha();
            // FPos has already moved on, so it is the line's number counted from 1: the line at
            // index 1, just below the header, is number 2.
            pLinha.Numero = FPos;
            Analisar(lTexto, pLinha);
            return true;
        }
        return false;
    }

    // Number of the last line taken, which at the end of the text is the last line of all; errors
    // about a missing "}" point there.
    int NumeroAtual() const { return FPos; }

private:
    // Splits a line such as: texto nome="A" x=10. The first bare word is the element, every later
    // token must be a property with "=", and a lone "{" may end the line. Values come bare, in
    // quotes, or as a "<<" mark whose text is taken from the following lines once this line has
    // been read through.
    void Analisar(const QString &t, TLinha &pLinha)
    {
        std::vector<std::pair<QString, QString>> lBlocos;  // property, tag
        int i = 0;
        const int n = int(t.size());
        const auto lPular = [&] {
            while (i < n && t[i].isSpace())
                ++i;
        };
        while (true) {
            lPular();
            if (i >= n)
                break;
            const int lInicio = i;
            // A key ends at a blank or at "=", with no blank allowed between the two: "x =10"
            // leaves "x" as a bare word and is refused.
            while (i < n && !t[i].isSpace() && t[i] != QLatin1Char('='))
                ++i;
            const QString lChave = t.mid(lInicio, i - lInicio);
            if (i >= n || t[i] != QLatin1Char('=')) {
                if (lChave == QLatin1String("{")) {
                    lPular();
                    if (i < n)
                        Falhar(pLinha.Numero, QStringLiteral("\"{\" deve encerrar a linha"));
                    pLinha.AbreBloco = true;
                    break;
                }
                // Only the first bare word can name the element; a second one is a property that
                // lost its value.
                if (!pLinha.Palavra.isEmpty() || !pLinha.Propriedades.empty())
                    Falhar(pLinha.Numero, QStringLiteral("\"%1\" sem valor").arg(lChave));
                pLinha.Palavra = lChave;
                continue;
            }
            if (pLinha.Palavra.isEmpty())
                Falhar(pLinha.Numero, QStringLiteral("a linha deve começar pelo nome do elemento"));
            ++i;  // '='
            TValor lValor;
            if (i < n && t[i] == QLatin1Char('"')) {
                lValor.Citado = true;
                ++i;
                bool lFechou = false;
                // Inside quotes blanks, "=" and "{" are plain text; only a quote without a
                // backslash before it ends the value.
                while (i < n) {
                    const QChar c = t[i++];
                    if (c == QLatin1Char('"')) {
                        lFechou = true;
                        break;
                    }
                    if (c != QLatin1Char('\\')) {
                        lValor.Texto += c;
                        continue;
                    }
                    // A backslash as the last character has nothing to escape; leaving the loop
                    // here ends in the missing-quote error below.
                    if (i >= n)
                        break;
                    const QChar e = t[i++];
                    switch (e.unicode()) {
                    case 'n': lValor.Texto += QLatin1Char('\n'); break;
                    case 'r': lValor.Texto += QLatin1Char('\r'); break;
                    case 't': lValor.Texto += QLatin1Char('\t'); break;
                    case 'u': {
                        bool lOk = false;
                        const ushort u = t.mid(i, 4).toUShort(&lOk, 16);
                        if (!lOk)
                            Falhar(pLinha.Numero, QStringLiteral("escape \\u inválido"));
                        lValor.Texto += QChar(u);
                        i += 4;
                        break;
                    }
                    // Covers \" and \\, and turns any other escaped character into itself.
                    default: lValor.Texto += e;
                    }
                }
                if (!lFechou)
                    Falhar(pLinha.Numero, QStringLiteral("texto de %1 sem aspas de fechamento").arg(lChave));
            } else {
                // A bare value runs to the next blank, so "=" or quotes inside it are kept as they
                // are.
                const int lValorInicio = i;
                while (i < n && !t[i].isSpace())
                    ++i;
                lValor.Texto = t.mid(lValorInicio, i - lValorInicio);
                // Only a bare value can open a block; a quoted "<<FIM" stays a text. The value
                // holds the mark for now and gets the block's content at the end of the method.
                if (lValor.Texto.startsWith(QLatin1String("<<"))) {
                    const QString lMarca = lValor.Texto.mid(2);
                    if (lMarca.isEmpty())
                        Falhar(pLinha.Numero, QStringLiteral("bloco de %1 sem marca de fim").arg(lChave));
                    lBlocos.emplace_back(lChave, lMarca);
                    lValor.Citado = true;
                }
            }
            // A repeated property is refused, and the filling of blocks below relies on it, as it
            // finds the property by name.
            for (const auto &p : pLinha.Propriedades)
                if (p.first == lChave)
                    Falhar(pLinha.Numero, QStringLiteral("propriedade %1 repetida").arg(lChave));
            pLinha.Propriedades.emplace_back(lChave, lValor);
        }
        if (pLinha.Palavra.isEmpty())
            Falhar(pLinha.Numero, QStringLiteral("linha sem elemento"));
        // Blocks follow the line in the order their properties appear.
        for (const auto &[lChave, lMarca] : lBlocos) {
            QStringList lConteudo;
            bool lFechou = false;
            // Block lines are taken raw, with their blanks and any leading "#". Only a line equal
            // to the mark ends the block, so an indented mark is still content.
            while (FPos < FLinhas.size()) {
                const QString l = FLinhas[FPos++];
                if (l == lMarca) {
                    lFechou = true;
                    break;
                }
                lConteudo << l;
            }
            if (!lFechou)
                Falhar(pLinha.Numero, QStringLiteral("bloco de %1 sem a linha final %2").arg(lChave, lMarca));
            // Lines are joined without a break after the last one, so a block of "a" and "b" gives
            // "a\nb" and a block without lines gives an empty text.
            for (auto &p : pLinha.Propriedades)
                if (p.first == lChave)
                    p.second.Texto = lConteudo.join(QLatin1Char('\n'));
        }
    }

    QStringList FLinhas;
    // Index of the next line to read, and so also the number, counted from 1, of the last line
    // read.
    int FPos;
};

// ---- Reading ------------------------------------------------------------------

class TVisitanteLeitura : public TRelVisitante {
public:
    // Keeps a reference to the line, which must outlive the visitor.
    explicit TVisitanteLeitura(const TLinha &pLinha) : FLinha(pLinha) {}

    // As in the other methods of this visitor, an absent property leaves the element's value as it
    // is and the default parameter goes unused: an element starts out with its own defaults.
    void Texto(const char *pNome, QString &pValor, const QString &) override
    {
        if (const TValor *v = Pegar(pNome))
            pValor = v->Texto;
    }
    void TextoLongo(const char *pNome, QString &pValor) override
    {
        if (const TValor *v = Pegar(pNome))
            pValor = v->Texto;
    }
    // The whole value must be a number, with a point for decimals whatever the system's language:
    // "10mm" and "2,5" are refused.
    void Real(const char *pNome, double &pValor, double) override
    {
        if (const TValor *v = Pegar(pNome)) {
            bool lOk = false;
            pValor = v->Texto.toDouble(&lOk);
            if (!lOk)
                Invalido(pNome, v->Texto);
        }
    }
    void Inteiro(const char *pNome, int &pValor, int) override
    {
        if (const TValor *v = Pegar(pNome)) {
            bool lOk = false;
            pValor = v->Texto.toInt(&lOk);
            if (!lOk)
                Invalido(pNome, v->Texto);
        }
    }
    void Logico(const char *pNome, bool &pValor, bool) override
    {
        if (const TValor *v = Pegar(pNome)) {
            if (v->Texto == QLatin1String("sim"))
                pValor = true;
            else if (v->Texto == QLatin1String("nao"))
                pValor = false;
            else
                Invalido(pNome, v->Texto, QStringLiteral("sim ou nao"));
        }
    }
    void Cor(const char *pNome, QColor &pValor, const QColor &) override
    {
        if (const TValor *v = Pegar(pNome)) {
            if (v->Texto == QLatin1String("nenhuma")) {
                pValor = QColor();
                return;
            }
            const QColor c = QColor::fromString(v->Texto);
            // QColor also understands colour names and other lengths of hex digits. Demanding "#"
            // and 7 or 9 characters keeps the file to the two forms the writer uses, so "red" and
            // "#f00" are refused.
            if (!v->Texto.startsWith(QLatin1Char('#')) || !c.isValid() || (v->Texto.size() != 7 && v->Texto.size() != 9))
                Invalido(pNome, v->Texto, QStringLiteral("#rrggbb, #aarrggbb ou nenhuma"));
            pValor = c;
        }
    }
    // Turns the word into its index in the element's list of names; for an unknown word the error
    // lists the accepted ones.
    void Opcao(const char *pNome, int &pValor, std::span<const char *const> pNomes, int) override
    {
        if (const TValor *v = Pegar(pNome)) {
            const int i = RelIndiceOpcao(pNomes, v->Texto);
            if (i < 0) {
                QStringList lOpcoes;
                for (const char *o : pNomes)
                    lOpcoes << QLatin1String(o);
                Invalido(pNome, v->Texto, lOpcoes.join(QStringLiteral(", ")));
            }
            pValor = i;
        }
    }
    void Bytes(const char *pNome, QByteArray &pValor) override
    {
        if (const TValor *v = Pegar(pNome)) {
            QByteArray lBase64 = v->Texto.toLatin1();
            // The writer breaks Base64 into lines, and those breaks must go because the strict
            // decoding below stops at any character outside the alphabet instead of skipping it.
            lBase64.replace('\n', QByteArray());
            const auto lResultado = QByteArray::fromBase64Encoding(lBase64, QByteArray::AbortOnBase64DecodingErrors);
            if (!lResultado)
                Invalido(pNome, QStringLiteral("(Base64)"));
            pValor = *lResultado;
        }
    }

    // Every property of the line was taken by the element.
    void Verificar() const
    {
        // FUsados holds the names the element asked for, so what remains is misspelt or belongs to
        // another kind of element. This makes sense only after Propriedades has run in full.
        for (const auto &p : FLinha.Propriedades) {
            if (FUsados.contains(p.first))
                continue;
            QString lNome;
            for (const auto &q : FLinha.Propriedades)
                if (q.first == QLatin1String("nome") && !q.second.Texto.isEmpty())
                    lNome = QStringLiteral(" (item \"%1\")").arg(q.second.Texto);
            QString lOnde;
            if (p.first == QLatin1String("secao"))
                lOnde = QStringLiteral("; seção só existe num subrelatorio");
            Falhar(FLinha.Numero,
                   QStringLiteral("propriedade \"%1\" desconhecida em %2%3%4").arg(p.first, FLinha.Palavra, lNome, lOnde));
        }
    }

private:
    // Marks the property as used merely by finding it; each method of the visitor must come
    // through here, or Verificar would report the property as unknown.
    const TValor *Pegar(const char *pNome)
    {
        const QString lNome = QLatin1String(pNome);
        for (const auto &p : FLinha.Propriedades)
            if (p.first == lNome) {
                FUsados.insert(lNome);
                return &p.second;
            }
        return nullptr;
    }
    [[noreturn]] void Invalido(const char *pNome, const QString &pValor, const QString &pEsperado = QString()) const
    {
        Falhar(FLinha.Numero, pEsperado.isEmpty()
                                  ? QStringLiteral("valor \"%1\" inválido para %2").arg(pValor, QLatin1String(pNome))
                                  : QStringLiteral("valor \"%1\" inválido para %2 (esperado: %3)")
                                        .arg(pValor, QLatin1String(pNome), pEsperado));
    }

    const TLinha &FLinha;
    QSet<QString> FUsados;
};

// Gives an element the properties of its line. A validation error raised by the element itself
// knows nothing of the file, so it is thrown again with the line's number. The check for leftover
// properties comes last, once the element has asked for all it knows.
template <class T>
void Aplicar(const TLinha &pLinha, T &pElemento)
{
    TVisitanteLeitura lLeitor(pLinha);
    try {
        pElemento.Propriedades(lLeitor);
    } catch (const TExceptionValidacao &E) {
        if (E.Message().startsWith(QLatin1String("Layout de relatório inválido")))
            throw;
        Falhar(pLinha.Numero, E.Message());
    }
    lLeitor.Verificar();
}

// Looks at a property before its element exists, for names and band kinds that are needed to
// create it. Absent and empty look the same, and callers refuse both or let the lookup of the kind
// fail. It does not mark the property as used: Aplicar reads it again.
QString ValorDe(const TLinha &pLinha, const char *pNome)
{
    for (const auto &p : pLinha.Propriedades)
        if (p.first == QLatin1String(pNome))
            return p.second.Texto;
    return QString();
}

// Builds the report by recursive descent. Each method that reads contents consumes lines up to and
// including the "}" of its own element, and running out of lines first is an error. Elements are
// added to their owner before their properties are read, so an error leaves the report partly
// filled.
class TLeitorLayout {
public:
    TLeitorLayout(const QString &pTexto, int pVersao) : FLinhas(pTexto), FVersao(pVersao) {}

    void LerRelatorio(TRelatorio &pRelatorio)
    {
        TLinha l;
        if (!FLinhas.Proxima(l) || l.Palavra != QLatin1String("relatorio") || !l.AbreBloco)
            Falhar(l.Numero, QStringLiteral("esperava \"relatorio ... {\""));
        Aplicar(l, pRelatorio);
        bool lTemPagina = false;
        while (Proxima(l)) {
            if (l.FechaBloco()) {
                TLinha lResto;
                // Blank lines and comments may follow the closing brace; any other line is an
                // error.
                if (FLinhas.Proxima(lResto))
                    Falhar(lResto.Numero, QStringLiteral("conteúdo depois do fim do relatório"));
                // Waits for the end of the report because the export names items that may be read
                // after it, in bands further down.
                VerificarExportacao(pRelatorio, l.Numero);
                return;
            }
            if (l.Palavra == QLatin1String("pagina")) {
                SemBloco(l);
                // The page may appear once at most; without the line the report's page keeps the
                // settings it has.
                if (lTemPagina)
                    Falhar(l.Numero, QStringLiteral("pagina repetida"));
                lTemPagina = true;
                Aplicar(l, pRelatorio.Pagina());
            } else if (l.Palavra == QLatin1String("parametro")) {
                SemBloco(l);
                // The name is read ahead because the parameter is created and checked for
                // repetition by it; Aplicar then reads all the properties, the name included.
                const QString lNome = ValorDe(l, "nome");
                if (lNome.isEmpty() || pRelatorio.Parametros().Find(lNome))
                    Falhar(l.Numero, QStringLiteral("parâmetro sem nome ou repetido"));
                Aplicar(l, pRelatorio.Parametros().Add(lNome));
            } else if (l.Palavra == QLatin1String("pipeline")) {
                SemBloco(l);
                const QString lNome = ValorDe(l, "nome");
                if (lNome.isEmpty() || pRelatorio.PipelinePorNome(lNome))
                    Falhar(l.Numero, QStringLiteral("pipeline sem nome ou repetido"));
                Aplicar(l, pRelatorio.AdicionarPipeline(lNome));
            } else if (l.Palavra == QLatin1String("exportacao")) {
                Aplicar(l, pRelatorio.ExportacaoCampos());
                if (l.AbreBloco)
                    LerExportacao(pRelatorio.ExportacaoCampos());
            } else if (!LerElementoDoCorpo(l, pRelatorio.Corpo(), nullptr)) {
                Falhar(l.Numero, QStringLiteral("elemento \"%1\" desconhecido no relatório").arg(l.Palavra));
            }
        }
        Falhar(FLinhas.NumeroAtual(), QStringLiteral("falta o \"}\" que fecha o relatório"));
    }

private:
    int FSubrelatorios = 0;  // sub-reports open around the line being read

    bool Proxima(TLinha &l)
    {
        if (!FLinhas.Proxima(l))
            return false;
        // A file that declares the current version may use everything, so only older ones are
        // checked. In a version 1 file, a "texto" with "rotacao" is refused because VersaoDe gives
        // 2. A "}" is no element and is skipped.
        if (FVersao < TRelLayout::kVersao && !l.FechaBloco()) {
            const auto lExigir = [&](const QString &pPropriedade) {
                const int v = VersaoDe(l.Palavra, pPropriedade);
                if (v > FVersao)
                    Falhar(l.Numero, QStringLiteral("%1 é da versão %2 do layout, e o arquivo declara a versão %3")
                                         .arg(pPropriedade.isEmpty() ? QStringLiteral("o elemento \"%1\"").arg(l.Palavra)
                                                                     : QStringLiteral("a propriedade \"%1\"").arg(pPropriedade))
                                         .arg(v)
                                         .arg(FVersao));
            };
            // An empty property asks for the version of the element word itself.
            lExigir(QString());
            for (const auto &p : l.Propriedades)
                lExigir(p.first);
        }
        return true;
    }

    static void SemBloco(const TLinha &l)
    {
        if (l.AbreBloco)
            Falhar(l.Numero, QStringLiteral("%1 não contém outros elementos").arg(l.Palavra));
    }

    // Variables, groups and bands: what a report and a sub-report share.
    bool LerElementoDoCorpo(const TLinha &l, TRelCorpo &pCorpo, const TRelSubRelatorio *pSub)
    {
        // Returns false only for a word it does not know, so that each caller can word its own
        // error; a known element with a mistake throws.
        if (l.Palavra == QLatin1String("variavel")) {
            SemBloco(l);
            Aplicar(l, pCorpo.AdicionarVariavel(QString()));
            return true;
        }
        if (l.Palavra == QLatin1String("grupo")) {
            TRelGrupo &lGrupo = pCorpo.AdicionarGrupo(QString(), QString());
            Aplicar(l, lGrupo);
            // Checked after the properties are applied and before the contents are read, so the
            // error points at the group's own line.
            if (lGrupo.Quebra().trimmed().isEmpty())
                Falhar(l.Numero, QStringLiteral("grupo sem quebra"));
            if (l.AbreBloco)
                LerGrupo(lGrupo);
            return true;
        }
        if (l.Palavra == QLatin1String("banda")) {
            // The index in kRelTiposBanda is cast straight to TRelTipoBanda, so the names must
            // keep the order of the enum.
            const int lTipo = RelIndiceOpcao(kRelTiposBanda, ValorDe(l, "tipo"));
            if (lTipo < 0)
                Falhar(l.Numero, QStringLiteral("banda sem tipo válido"));
            const auto t = TRelTipoBanda(lTipo);
            if (t == TRelTipoBanda::CabecalhoGrupo || t == TRelTipoBanda::RodapeGrupo)
                Falhar(l.Numero, QStringLiteral("bandas de grupo ficam dentro do grupo"));
            // Sub-reports take fewer kinds of band, and a page footer only when they are a
            // section. Secao() can be trusted to be set here because LerBanda applies the
            // sub-report's line before reading its contents.
            if (pSub && t != TRelTipoBanda::Titulo && t != TRelTipoBanda::CabecalhoPagina &&
                t != TRelTipoBanda::Detalhe && t != TRelTipoBanda::Sumario &&
                !(t == TRelTipoBanda::RodapePagina && pSub->Secao()))
                Falhar(l.Numero, QStringLiteral("um subrelatório não tem banda %1%2")
                                     .arg(ValorDe(l, "tipo"), t == TRelTipoBanda::RodapePagina
                                                                  ? QStringLiteral(" (só uma seção tem)")
                                                                  : QString()));
            // Must come before CriarBanda, since afterwards the body would have a band of this
            // kind in any case.
            if (pCorpo.Banda(t))
                Falhar(l.Numero, QStringLiteral("banda %1 repetida").arg(ValorDe(l, "tipo")));
            TRelBanda &lBanda = pCorpo.CriarBanda(t);
            Aplicar(l, lBanda);
            if (l.AbreBloco)
                LerBanda(lBanda);
            return true;
        }
        return false;
    }

    // Both bands belong to the group already, so reading fills them in instead of creating them.
    // Each may appear once, in either order, or be missing.
    void LerGrupo(TRelGrupo &pGrupo)
    {
        TLinha l;
        bool lCabecalho = false;
        bool lRodape = false;
        while (Proxima(l)) {
            if (l.FechaBloco())
                return;
            const int lTipo = RelIndiceOpcao(kRelTiposBanda, ValorDe(l, "tipo"));
            if (l.Palavra != QLatin1String("banda") ||
                (lTipo != int(TRelTipoBanda::CabecalhoGrupo) && lTipo != int(TRelTipoBanda::RodapeGrupo)))
                Falhar(l.Numero, QStringLiteral("um grupo contém só as bandas cabecalho-grupo e rodape-grupo"));
            const bool lEhCabecalho = lTipo == int(TRelTipoBanda::CabecalhoGrupo);
            // Picks the flag of the band being read, so one test and one assignment serve header
            // and footer.
            bool &lJaLida = lEhCabecalho ? lCabecalho : lRodape;
            if (lJaLida)
                Falhar(l.Numero, QStringLiteral("banda de grupo repetida"));
            lJaLida = true;
            TRelBanda &lBanda = lEhCabecalho ? pGrupo.Cabecalho() : pGrupo.Rodape();
            Aplicar(l, lBanda);
            if (l.AbreBloco)
                LerBanda(lBanda);
        }
        Falhar(FLinhas.NumeroAtual(), QStringLiteral("falta o \"}\" do grupo %1").arg(pGrupo.Nome()));
    }

    void LerBanda(TRelBanda &pBanda)
    {
        TLinha l;
        // The line of each item, at the same index the item has in the band; it lets a problem
        // found at the end point back at the item.
        std::vector<int> lLinhasDosItens;
        while (Proxima(l)) {
            if (l.FechaBloco()) {
                // Regions are checked at the closing brace because an item may name a region that
                // comes after it. The error takes the line of the item at fault (the third item is
                // at index 2 in both lists), or the line of the "}" when no item matches.
                TRelItem *lItem = nullptr;
                const QString lProblema = pBanda.ProblemaDasRegioes(&lItem);
                if (!lProblema.isEmpty()) {
                    int lLinha = l.Numero;
                    for (int i = 0; i < pBanda.QuantidadeItens(); ++i)
                        if (pBanda.Item(i) == lItem)
                            lLinha = lLinhasDosItens[size_t(i)];
                    Falhar(lLinha, lProblema);
                }
                return;
            }
            std::unique_ptr<TRelItem> lItem = TRelItem::Criar(l.Palavra);
            if (!lItem)
                Falhar(l.Numero, QStringLiteral("elemento \"%1\" desconhecido numa banda").arg(l.Palavra));
            // The band owns the item from here on; the pointer is used only to fill it in.
            TRelItem *lNovo = pBanda.Adicionar(std::move(lItem));
            lLinhasDosItens.push_back(l.Numero);
            Aplicar(l, *lNovo);
            // The counter still leaves out the item itself: a sub-report placed directly in a band
            // of the main report is checked as being outside any other.
            if (const QString lProblema = RelProblemaDoItem(*lNovo, pBanda.Tipo(), FSubrelatorios > 0); !lProblema.isEmpty())
                Falhar(l.Numero, lProblema);
            if (auto *lSub = dynamic_cast<TRelSubRelatorio *>(lNovo)) {
                if (l.AbreBloco) {
                    // Each level is read, laid out and freed by recursion: the depth is bounded
                    // before a layout from outside can exhaust the stack.
                    if (++FSubrelatorios > TRelLayout::kMaxSubrelatoriosAninhados)
                        Falhar(l.Numero, QStringLiteral("subrelatórios aninhados em mais de %1 níveis")
                                             .arg(TRelLayout::kMaxSubrelatoriosAninhados));
                    LerCorpo(*lSub);
                    // Undone only on the normal way out; an error ends the whole reading, and the
                    // count with it.
                    --FSubrelatorios;
                }
            } else {
                // Only sub-reports hold other elements, and they may come without a block, which
                // leaves their body empty.
                SemBloco(l);
            }
        }
        Falhar(FLinhas.NumeroAtual(), QStringLiteral("falta o \"}\" de uma banda"));
    }

    // Handing the sub-report along with its body is what makes LerElementoDoCorpo apply the limits
    // on bands. Groups, bands and further sub-reports inside it come back through the same
    // methods.
    void LerCorpo(TRelSubRelatorio &pSub)
    {
        TLinha l;
        while (Proxima(l)) {
            if (l.FechaBloco())
                return;
            if (!LerElementoDoCorpo(l, pSub.Corpo(), &pSub))
                Falhar(l.Numero, QStringLiteral("elemento \"%1\" desconhecido num subrelatório").arg(l.Palavra));
        }
        Falhar(FLinhas.NumeroAtual(), QStringLiteral("falta o \"}\" de um subrelatório"));
    }

    void LerExportacao(TRelExportacaoCampos &pExportacao)
    {
        TLinha l;
        while (Proxima(l)) {
            if (l.FechaBloco())
                return;
            if (l.Palavra != QLatin1String("campo"))
                Falhar(l.Numero, QStringLiteral("a exportação contém só campos"));
            SemBloco(l);
            Aplicar(l, pExportacao.Adicionar(QString()));
        }
        Falhar(FLinhas.NumeroAtual(), QStringLiteral("falta o \"}\" da exportação"));
    }

    // Every exported field must name an item of the report. The error carries the line of the
    // report's closing brace, as the fields' own lines are not kept.
    static void VerificarExportacao(TRelatorio &pRelatorio, int pLinha)
    {
        const TRelExportacaoCampos &e = pRelatorio.ExportacaoCampos();
        for (int i = 0; i < e.Quantidade(); ++i)
            if (!pRelatorio.ItemPorNome(e.Campo(i).Item()))
                Falhar(pLinha, QStringLiteral("o item \"%1\" da exportação não existe no relatório").arg(e.Campo(i).Item()));
    }

    TLeitorLinhas FLinhas;
    int FVersao;
};

// ---- Writing ------------------------------------------------------------------

class TVisitanteEscrita : public TRelVisitante {
public:
    // Nothing is written for a value equal to the default, which keeps files short and leaves the
    // reader to start from the element's own value. The other one-line properties follow the same
    // rule.
    void Texto(const char *pNome, QString &pValor, const QString &pPadrao) override
    {
        if (pValor != pPadrao)
            Adicionar(pNome, Citar(pValor));
    }
    // A long text goes out as a block below the line, without escapes. Windows line breaks are
    // reduced to "\n" because the reader drops the carriage return at the end of each line anyway.
    void TextoLongo(const char *pNome, QString &pValor) override
    {
        if (pValor.isEmpty())
            return;
        QString lTexto = pValor;
        lTexto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        FBlocos.emplace_back(pNome, lTexto);
    }
    void Real(const char *pNome, double &pValor, double pPadrao) override
    {
        if (pValor != pPadrao)
            Adicionar(pNome, NumeroTexto(pValor));
    }
    void Inteiro(const char *pNome, int &pValor, int pPadrao) override
    {
        if (pValor != pPadrao)
            Adicionar(pNome, QString::number(pValor));
    }
    void Logico(const char *pNome, bool &pValor, bool pPadrao) override
    {
        if (pValor != pPadrao)
            Adicionar(pNome, pValor ? QStringLiteral("sim") : QStringLiteral("nao"));
    }
    void Cor(const char *pNome, QColor &pValor, const QColor &pPadrao) override
    {
        if (!MesmaCor(pValor, pPadrao))
            Adicionar(pNome, CorTexto(pValor));
    }
    void Opcao(const char *pNome, int &pValor, std::span<const char *const> pNomes, int pPadrao) override
    {
        // The index is used on the list of names without a check, so the value must be one of the
        // enum's. FSempre forces out options the reader cannot do without even at their default.
        if (pValor != pPadrao || FSempre.contains(QLatin1String(pNome)))
            Adicionar(pNome, QLatin1String(pNomes[size_t(pValor)]));
    }
    void Bytes(const char *pNome, QByteArray &pValor) override
    {
        if (pValor.isEmpty())
            return;
        const QByteArray lBase64 = pValor.toBase64();
        QStringList lLinhas;
        // Cuts the Base64 into lines of 76 characters: 200 characters give lines of 76, 76 and 48.
        // The reader joins them again.
        for (qsizetype i = 0; i < lBase64.size(); i += 76)
            lLinhas << QString::fromLatin1(lBase64.mid(i, 76));
        FBlocos.emplace_back(pNome, lLinhas.join(QLatin1Char('\n')));
    }

    // Options written even at their default (a band's kind).
    QSet<QString> FSempre;
    // One-line properties ready as name=value, kept apart from the blocks (name and text), which
    // need an end mark and lines of their own.
    QStringList FTokens;
    std::vector<std::pair<QString, QString>> FBlocos;

private:
    void Adicionar(const char *pNome, const QString &pValor) { FTokens << QLatin1String(pNome) + QLatin1Char('=') + pValor; }
};

// Collects the body of the file in FSaida while FVersao rises to the highest version any line
// needs.
class TEscritorLayout {
public:
    QString Escrever(const TRelatorio &r)
    {
        // Propriedades takes its values by non-const reference because reading uses it too; the
        // writing visitor assigns to none of them, so the report stays as it was.
        auto &lRelatorio = const_cast<TRelatorio &>(r);
        FSaida.clear();
        Linha(0, "relatorio", lRelatorio, true);
        // A trial run, to leave the line out when the page has nothing but defaults.
        const QString lPagina = Props(lRelatorio.Pagina());
        if (!lPagina.isEmpty())
            Linha(1, "pagina", lRelatorio.Pagina(), false);
        for (int i = 0; i < lRelatorio.Parametros().Count(); ++i)
            Linha(1, "parametro", lRelatorio.Parametros().Items(i), false);
        for (int i = 0; i < lRelatorio.QuantidadePipelines(); ++i)
            Linha(1, "pipeline", lRelatorio.Pipeline(i), false);
        EscreverCorpo(1, lRelatorio.Corpo());
        TRelExportacaoCampos &e = lRelatorio.ExportacaoCampos();
        if (!e.Vazia()) {
            Linha(1, "exportacao", e, true);
            for (int i = 0; i < e.Quantidade(); ++i)
                Linha(2, "campo", e.Campo(i), false);
            Fechar(1);
        }
        Fechar(0);
        // The header is put in front at the end, since the version is known only after every line
        // has been written.
        return kAssinatura + QStringLiteral(" %1\n").arg(FVersao) + FSaida;
    }

private:
    template <class T>
    QString Props(T &pElemento)
    {
        TVisitanteEscrita v;
        pElemento.Propriedades(v);
        return v.FTokens.join(QLatin1Char(' '));
    }

    // Writes one element: two blanks of indent per level, the word, the properties, a mark for
    // each block and, if it has contents, "{". The block texts follow at once, before any inner
    // element, in the order of their marks, as the reader takes them in that order.
    template <class T>
    void Linha(int pNivel, const char *pPalavra, T &pElemento, bool pBloco, const QSet<QString> &pSempre = {})
    {
        TVisitanteEscrita v;
        v.FSempre = pSempre;
        pElemento.Propriedades(v);
        QString l = QString(pNivel * 2, QLatin1Char(' ')) + QLatin1String(pPalavra);
        FVersao = std::max(FVersao, VersaoDe(QLatin1String(pPalavra), QString()));
        for (const QString &t : v.FTokens) {
            l += QLatin1Char(' ') + t;
            // The name is what stands before the first "=", so an "=" inside the value does no
            // harm.
            FVersao = std::max(FVersao, VersaoDe(QLatin1String(pPalavra), t.section(QLatin1Char('='), 0, 0)));
        }
        QStringList lCorpos;
        for (const auto &[lNome, lTexto] : v.FBlocos) {
            const QStringList lLinhas = lTexto.split(QLatin1Char('\n'));
            // Looks for a mark that is no line of the text, or the reader would end the block
            // there. A text with a line "FIM" gets FIM1, and one that also has "FIM1" gets FIM2.
            QString lMarca = QStringLiteral("FIM");
            for (int n = 1; lLinhas.contains(lMarca); ++n)
                lMarca = QStringLiteral("FIM%1").arg(n);
            l += QLatin1Char(' ') + lNome + QStringLiteral("=<<") + lMarca;
            lCorpos << lTexto + QLatin1Char('\n') + lMarca;
        }
        if (pBloco)
            l += QStringLiteral(" {");
        FSaida += l + QLatin1Char('\n');
        for (const QString &c : lCorpos)
            FSaida += c + QLatin1Char('\n');
    }

    void Fechar(int pNivel) { FSaida += QString(pNivel * 2, QLatin1Char(' ')) + QStringLiteral("}\n"); }

    // A body's band is written even when empty, because its being there is part of the layout. A
    // group has its two bands in any case, so for them pMesmoVazia is false and an unused one can
    // be left out.
    void EscreverBanda(int pNivel, TRelBanda &pBanda, bool pMesmoVazia)
    {
        const bool lItens = pBanda.QuantidadeItens() > 0;
        if (!pMesmoVazia && !lItens) {
            TVisitanteEscrita v;
            pBanda.Propriedades(v);
            // The allowance of one token is for the band's kind; a second one means the band has
            // settings to keep.
            if (v.FTokens.size() <= 1)
                return;
        }
        // The kind is forced out even at its default, as the reader refuses a band without "tipo".
        Linha(pNivel, "banda", pBanda, lItens, {QStringLiteral("tipo")});
        if (!lItens)
            return;
        for (int i = 0; i < pBanda.QuantidadeItens(); ++i) {
            TRelItem *lItem = pBanda.Item(i);
            auto *lSub = dynamic_cast<TRelSubRelatorio *>(lItem);
            // A sub-report always gets a block, even with an empty body, so the Fechar below has
            // its "{".
            Linha(pNivel + 1, lItem->Tipo(), *lItem, lSub != nullptr);
            if (lSub) {
                EscreverCorpo(pNivel + 2, lSub->Corpo());
                Fechar(pNivel + 1);
            }
        }
        Fechar(pNivel);
    }

    // Serves the report and, through EscreverBanda, each sub-report at any depth. Variables come
    // first, then groups, then bands in the order of the enum, so the same report gives the same
    // text each time.
    void EscreverCorpo(int pNivel, TRelCorpo &pCorpo)
    {
        for (int i = 0; i < pCorpo.QuantidadeVariaveis(); ++i)
            Linha(pNivel, "variavel", pCorpo.Variavel(i), false);
        for (int i = 0; i < pCorpo.QuantidadeGrupos(); ++i) {
            TRelGrupo &g = pCorpo.Grupo(i);
            Linha(pNivel, "grupo", g, true);
            EscreverBanda(pNivel + 1, g.Cabecalho(), false);
            EscreverBanda(pNivel + 1, g.Rodape(), false);
            Fechar(pNivel);
        }
        // The loop ends at Sumario, so a kind of body band placed after it in the enum would not
        // be written.
        for (int t = 0; t <= int(TRelTipoBanda::Sumario); ++t)
            if (TRelBanda *b = pCorpo.Banda(TRelTipoBanda(t)))
                EscreverBanda(pNivel, *b, true);
    }

    QString FSaida;
    // Starts at the lowest version and only rises; a layout that uses nothing from kNovidades is
    // written as version 1.
    int FVersao = 1;
};

// Layouts of the report tool the program used to run on are binary or Delphi
// form text; they are recognised so the refusal says what they are.
bool LayoutAntigo(const QByteArray &pTexto)
{
    // The start of the file is enough to tell, and trimming lets blank lines come before it.
    const QByteArray lInicio = pTexto.left(256).trimmed();
    return lInicio.startsWith("TPF0") || lInicio.startsWith("object pp") || lInicio.startsWith("object Tpp") ||
           lInicio.startsWith("object RL") || lInicio.startsWith("inherited ");
}

}  // namespace

// Fills the report from the text, checking format, signature and version before the first element
// is created. The report should come without bands, parameters or pipelines of its own, since
// those would count as repeated when the file brings them too. Any problem is thrown, and by then
// the report may hold part of the layout.
void TRelLayout::Ler(const QByteArray &pTexto, TRelatorio &pRelatorio)
{
    if (LayoutAntigo(pTexto))
        throw TExceptionValidacao(QStringLiteral(
            "Este layout é do gerador de relatórios anterior e não pode ser lido: refaça-o no formato do Zelnar."));
    QByteArray lTexto = pTexto;
    // A UTF-8 byte order mark would stick to the first word and make the signature differ.
    if (lTexto.startsWith("\xEF\xBB\xBF"))
        lTexto.remove(0, 3);
    const QString lConteudo = QString::fromUtf8(lTexto);
    // The version decides before anything else is read.
    const QString lPrimeira = lConteudo.section(QLatin1Char('\n'), 0, 0).trimmed();
    // The header must be exactly two words, such as "zelnar-relatorio 2"; extra blanks between
    // them do not matter.
    const QStringList lPartes = lPrimeira.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (lPartes.size() != 2 || lPartes[0] != kAssinatura)
        throw TExceptionValidacao(QStringLiteral("O arquivo não é um layout de relatório do Zelnar."));
    bool lOk = false;
    const int lVersao = lPartes[1].toInt(&lOk);
    if (!lOk || lVersao < 1)
        throw TExceptionValidacao(QStringLiteral("Versão \"%1\" de layout de relatório inválida.").arg(lPartes[1]));
    // A newer file gets a message of its own, asking for an update, instead of an error about some
    // element this reader does not know.
    if (lVersao > kVersao)
        throw TExceptionValidacao(QStringLiteral("O layout de relatório está na versão %1, e esta versão do Zelnar lê "
                                                 "até a versão %2: atualize o programa.")
                                      .arg(lVersao)
                                      .arg(kVersao));
    TLeitorLayout lLeitor(lConteudo, lVersao);
    lLeitor.LerRelatorio(pRelatorio);
}

// A new writer for each call, so text and version start afresh. The result is UTF-8 without a byte
// order mark, which Ler accepts.
QByteArray TRelLayout::Escrever(const TRelatorio &pRelatorio)
{
    return TEscritorLayout().Escrever(pRelatorio).toUtf8();
}
