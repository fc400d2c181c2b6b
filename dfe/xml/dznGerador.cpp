/*
 * Builds an XML document as growing text and, when LayoutArquivoTXT is filled, a pipe-delimited
 * TXT image beside it. wGrupo opens and closes groups; wCampo, directly or through the CNPJ/CPF
 * wrappers, formats a value, reports problems through wAlerta and appends the element. The same
 * calls feed the TXT side: gtNivel copies a group's layout records, gtCampo fills their
 * placeholders, and gtAjustarRegistros must run last because it strips the marks the other two
 * search for. Indentation level, group path and IDNivel carry over between calls, so groups have
 * to be closed in the order they nest.
 */
#include "dznGerador.h"
#include "TPZ_String.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "DOZuDataHora.h"
#include "DateUtils.h"
#include "FormatSettings.h"
#include "StrUtils.h"
#include "SysUtils.h"
#include "Windows1252.h"
#include "dznAuxiliar.h"

namespace {

const QString kNenhumValor = QStringLiteral("Nenhum valor informado");
const QString kConteudoInvalido = QStringLiteral("Conteúdo inválido");
const QString kCRLF = QStringLiteral("\r\n");

// Pads with zeros but does not cut: 5 gives "05", while 123 stays "123".
QString Dois(int V) { return QString::number(V).rightJustified(2, QLatin1Char('0')); }
QString Quatro(int V) { return QString::number(V).rightJustified(4, QLatin1Char('0')); }

// Number of decimals a type carries, or -1 for a type that is not decimal; wCampo takes its
// numeric branch on any result of zero or more.
int CasasDecimais(TDOZuTipoCampo ATipo)
{
    switch (ATipo) {
    case tcDe1: return 1;
    case tcDe2: return 2;
    case tcDe3: return 3;
    case tcDe4: return 4;
    case tcDe5: return 5;
    case tcDe6: return 6;
    case tcDe7: return 7;
    case tcDe8: return 8;
    case tcDe10: return 10;
    default: return -1;
    }
}

// Accepts CRLF, lone CR and lone LF, since gtNivel ends its records with a bare CR while
// JuntarLinhas writes CRLF.
QStringList DividirLinhas(const QString &ATexto)
{
    // Without this, split would return one empty string and JuntarLinhas would turn an empty text
    // into a blank line.
    if (ATexto.isEmpty())
        return {};
    QString t = ATexto;
    // CRLF goes first; replacing the CR alone beforehand would make two breaks out of one.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // One final break ends the last line and does not start another, so splitting and joining
    // again adds no blank line.
    if (t.endsWith(QLatin1Char('\n')))
        t.chop(1);
    return t.split(QLatin1Char('\n'));
}

// Ends the last line with CRLF too, which is the break DividirLinhas drops when it reads the text
// back.
QString JuntarLinhas(const QStringList &ALinhas)
{
    QString r;
    for (const QString &l : ALinhas)
        r += l + kCRLF;
    return r;
}

// A variant that cannot be converted is compared as text: "true" in any letter case is true,
// anything else is false instead of an exception.
bool ValorBooleano(const Variant &AValor)
{
    try {
        return AValor.AsBoolean();
    } catch (const Exception &) {
        return VarToStr(AValor).trimmed().toLower() == QLatin1String("true");
    }
}

} // namespace

// Floats and currency take the dot format explicitly; other kinds go through VarToStr as they are.
QString DOZuValorComoTexto(const Variant &AValor)
{
    if (VarIsFloat(AValor) && AValor.VarType() != varCurrency)
        return FloatToStr(AValor.AsDouble(), DOZuFormatoPonto());
    if (AValor.VarType() == varCurrency)
        return FloatToStr(AValor.AsDouble(), DOZuFormatoPonto());
    return VarToStr(AValor);
}

// The match is by prefix: with the list "|det|", the group "detPag" becomes "|detPag", which
// contains "|det", so it matches as well. An empty list matches nothing.
bool TagNaLista(const QString &ALista, const QString &AGrupo)
{
    if (ALista.isEmpty())
        return false;
    const QString alvo = QLatin1Char('|') + AGrupo;
    // Dropping the leading "|" keeps an empty first item out: "|ide|det|" splits into "ide", "det"
    // and an empty tail.
    const QStringList partes = ALista.mid(1).split(QLatin1Char('|'));
    // The text after the last "|" is not an item; an empty item would match everything.
    for (qsizetype i = 0; i + 1 < partes.size(); ++i)
        if (!partes[i].isEmpty() && alvo.contains(QLatin1Char('|') + partes[i]))
            return true;
    return false;
}

TGerador::TGerador() : FOpcoes(std::make_unique<TGeradorOpcoes>()) {}

TGerador::~TGerador() = default;

// Level 2 with size 3 gives 6 spaces. The level can fall below zero, for instance when a group
// listed in IgnorarTagIdentacao opens at level 0, and qMax then yields an empty string.
QString TGerador::Identacao() const
{
    return QString(qMax(0, FOpcoes->TamanhoIdentacao * FOpcoes->NivelIdentacao), QLatin1Char(' '));
}

// Failure is reported by exception, EFCreateError on opening and EInOutError on writing; the
// result is true otherwise. An existing file is emptied as soon as it opens.
bool TGerador::SalvarArquivo(const QString &CaminhoArquivo, TdznFormatoGravacao FormatoGravacao)
{
    QFile f(CaminhoArquivo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw EFCreateError(QStringLiteral("Cannot create file \"%1\". %2")
                                .arg(QFileInfo(CaminhoArquivo).absoluteFilePath(), f.errorString()));
    // The final CRLF goes to the file alone; the text kept in memory is not changed.
    const QByteArray dados = FormatoGravacao == fgXML ? (ArquivoFormatoXML + kCRLF).toUtf8()
                                                      : ToWindows1252(ArquivoFormatoTXT + kCRLF);
    if (f.write(dados) != dados.size())
        throw EInOutError(f.errorString());
    return true;
}

// A blank message adds nothing, so wCampo can call this without checking first. With the default
// format, path <ide>, ID B01, tag cUF, description UF and message "Nenhum valor informado", the
// line is "TAG:<ide> ID:B01/cUF(UF) - Nenhum valor informado."
void TGerador::wAlerta(const QString &ID, const QString &TAG, const QString &Descricao, const QString &Alerta)
{
    if (Trim(Alerta).isEmpty())
        return;
    QString linha = FOpcoes->FormatoAlerta;
    linha.replace(QLatin1String("%TAGNIVEL%"), FTagNivel);
    linha.replace(QLatin1String("%TAG%"), TAG);
    linha.replace(QLatin1String("%ID%"), ID);
    linha.replace(QLatin1String("%MSG%"), Alerta);
    linha.replace(QLatin1String("%DESCRICAO%"), Trim(Descricao));
    ListaDeAlertas.append(linha);
}

// A TAG starting with "/" closes the group. TAG may also carry attributes, which are written as
// given. With Identar false the tag leaves the indentation level alone, so opening and closing
// calls must pass the same value.
void TGerador::wGrupo(const QString &TAG, const QString &ID, bool Identar)
{
    const bool fechando = TAG.startsWith(QLatin1Char('/'));
    // The prefix belongs after the slash: prefix "ns:" and TAG "/ide" give "/ns:ide".
    const QString t = fechando ? QLatin1Char('/') + Prefixo + TAG.mid(1) : Prefixo + TAG;

    // Has to precede the gtCampo call below, which fills the records of the current IDNivel.
    gtNivel(ID);
    // The first attribute of a group is also a TXT field: infNFe Id="X1" sends the name Id and the
    // value X1 to gtCampo.
    if (t.contains(QLatin1String("=\"")) || t.contains(QLatin1String("= \""))) {
        const qsizetype branco = t.indexOf(QLatin1Char(' '));
        const qsizetype igual = t.indexOf(QLatin1Char('='), branco + 1);
        const qsizetype a1 = t.indexOf(QLatin1Char('"'));
        const qsizetype a2 = t.indexOf(QLatin1Char('"'), a1 + 1);
        if (branco >= 0 && igual > branco && a2 > a1)
            gtCampo(t.mid(branco + 1, igual - branco - 1), t.mid(a1 + 1, a2 - a1 - 1));
    }

    // FTagNivel is the path of open groups shown in alerts, such as <infNFe><ide>. An ignored
    // group is not added on opening.
    if (!TagNaLista(IgnorarTagNivel, t)) {
        if (!fechando) {
            FTagNivel += QLatin1Char('<') + t + QLatin1Char('>');
        } else if (t.mid(1, 3) == QLatin1String("det")) {
            // A det group carries its item number: cut at the group, whatever it holds.
            const qsizetype p = FTagNivel.indexOf(QLatin1String("<det"));
            FTagNivel = p < 0 ? QString() : FTagNivel.left(p);
        } else {
            // The closing tag is turned back into its opening form to find it in the path; if it
            // is not there, the path stays as it is.
            const QString entrada = QLatin1Char('<') + t.mid(1) + QLatin1Char('>');
            const qsizetype p = FTagNivel.indexOf(entrada);
            if (p >= 0)
                FTagNivel.remove(p, entrada.size());
        }
    }

    // Lowered before writing, so that the closing tag lines up with its opening tag.
    if (Identar && fechando)
        --FOpcoes->NivelIdentacao;
    // Moves a listed group one level out. The level is not raised back here, so what follows is
    // affected too.
    if (TagNaLista(IgnorarTagIdentacao, t))
        --FOpcoes->NivelIdentacao;

    // Appended piece by piece: a guide or a note is thousands of these, each a temporary otherwise.
    if (FOpcoes->IdentarXML)
        ArquivoFormatoXML += Identacao();
    ArquivoFormatoXML += QLatin1Char('<');
    ArquivoFormatoXML += t;
    ArquivoFormatoXML += QLatin1Char('>');
    if (FOpcoes->IdentarXML)
        ArquivoFormatoXML += kCRLF;

    // Raised after writing, so the contents, not the opening tag, are indented one step further.
    if (Identar && !fechando)
        ++FOpcoes->NivelIdentacao;
}

// Formats by type, then checks, then writes. ocorrencias 1 makes the element required, so an empty
// value still leaves an empty tag; 0 drops it when empty; a negative number skips the field
// altogether. min and max are limits on the length of the formatted text, not on the value.
// Problems add an alert and the element is still written.
void TGerador::wCampo(TDOZuTipoCampo Tipo, const QString &ID, const QString &TAG, int min, int max, int ocorrencias,
                      const Variant &valor, const QString &Descricao, bool ParseTextoXML, const QString &Atributo)
{
    if (ocorrencias < 0)
        return;
    const QString id = Trim(ID);
    QString atributo = Trim(Atributo);
    const QString tag = Prefixo + Trim(TAG);

    QString texto;
    bool vazio = false;
    const int casas = CasasDecimais(Tipo);

    // Called just from the date and time cases, so values of other types are not put through a
    // date conversion.
    auto dataHora = [&valor]() { return VarToDateTime(valor); };

    if (casas >= 0) {
        // The limits count digits, so both grow by one to make room for the separator: 12.50 is 5
        // characters for a max of 4 digits.
        if (!FOpcoes->SuprimirDecimais) {
            ++min;
            ++max;
        }
        double v = 0;
        bool convertido = true;
        try {
            v = valor.AsDouble();
        } catch (const Exception &) {
            // A value that cannot be converted counts as zero instead of stopping the document.
            convertido = false;
        }
        if (!convertido) {
            v = 0;
            texto = QStringLiteral("0.00");
        } else {
            // Built once per thread because this runs for each decimal field; the separator is set
            // again on every pass since DecimalChar belongs to the generator's options.
            static thread_local TFormatSettings fs = TFormatSettings::Invariant();
            fs.DecimalSeparator = FOpcoes->DecimalChar;
            texto = FormatFloat(QStringLiteral("0.") + QString(casas, QLatin1Char('0')), v, fs);
            // More decimals than the field holds: written rounded, but the caller hears of it.
            const QString original = FloatToStr(v, DOZuFormatoPonto());
            // The text searched here uses a dot whatever DecimalChar is, so the position found
            // does not depend on the options.
            const qsizetype sep = original.indexOf(QLatin1Char('.'));
            if (sep >= 0) {
                qint64 resto = 0;
                // With two decimals, 1.2345 leaves "45", which is above zero and raises the alert;
                // 1.2 leaves nothing. Ten digits at most keep the number within 64 bits.
                const QString excedente = original.mid(sep + 1 + casas, 10);
                if (!excedente.isEmpty() && TryStrToInt64(excedente, resto) && resto > 0)
                    wAlerta(id, tag, Descricao, QStringLiteral("Numero máximo de casas decimais permitidas ") + QString::number(casas));
            }
            // Only whole values lose their decimals: 12 becomes "12", but 12.5 with two decimals
            // stays "12.50".
            if (FOpcoes->SuprimirDecimais && Frac(v) == 0)
                texto = QString::number(static_cast<qint64>(v));
        }
        // Zero is an empty value just for an optional field; a required one writes it.
        vazio = v == 0 && ocorrencias == 0;
        // With min 5 raised to 6, 1.5 at two decimals becomes "001.50".
        texto = texto.rightJustified(min, QLatin1Char('0'));
    } else {
        switch (Tipo) {
        case tcStr:
            texto = Trim(DOZuValorComoTexto(valor));
            vazio = texto.isEmpty();
            break;
        case tcStrOrig:
            texto = DOZuValorComoTexto(valor);
            vazio = texto.isEmpty();
            break;
        case tcNumStr:
            texto = Trim(DOZuValorComoTexto(valor));
            // Decided before padding, because afterwards an empty value would look like a row of
            // zeros.
            vazio = texto.isEmpty();
            texto = texto.rightJustified(min, QLatin1Char('0'));
            break;
        case tcEsp:
            texto = Trim(DOZuValorComoTexto(valor));
            vazio = texto.isEmpty();
            if (!TextoSoDigitos(texto))
                wAlerta(id, tag, Descricao, kConteudoInvalido);
            break;
        case tcInt:
        case tcInt64: {
            const QString bruto = Trim(DOZuValorComoTexto(valor));
            if (Tipo == tcInt) {
                int i = 0;
                texto = TryStrToInt(bruto, i) ? QString::number(i) : QStringLiteral("0");
            } else {
                qint64 i = 0;
                texto = TryStrToInt64(bruto, i) ? QString::number(i) : QStringLiteral("0");
            }
            // As with decimals, zero means empty only when the field is optional. Text that is not
            // a number, or overflows the type, has already become "0" above.
            vazio = texto == QLatin1String("0") && ocorrencias == 0;
            texto = texto.rightJustified(min, QLatin1Char('0'));
            break;
        }
        case tcDat: case tcDatCFe: case tcDatHor: case tcDatHorCFe: case tcDatVcto: case tcDatUSA: case tcDatBol: {
            const TDateTime dt = dataHora();
            int a = 0, m = 0, d = 0, h = 0, n = 0, s = 0, ms = 0;
            DecodeDateTime(dt, a, m, d, h, n, s, ms);
            switch (Tipo) {
            case tcDat: texto = Quatro(a) + QLatin1Char('-') + Dois(m) + QLatin1Char('-') + Dois(d); break;
            case tcDatCFe: texto = Quatro(a) + Dois(m) + Dois(d); break;
            case tcDatHor:
                texto = Quatro(a) + QLatin1Char('-') + Dois(m) + QLatin1Char('-') + Dois(d) + QLatin1Char('T') + Dois(h) +
                        QLatin1Char(':') + Dois(n) + QLatin1Char(':') + Dois(s);
                break;
            case tcDatHorCFe: texto = Quatro(a) + Dois(m) + Dois(d) + Dois(h) + Dois(n) + Dois(s); break;
            case tcDatVcto: texto = Dois(d) + QLatin1Char('/') + Dois(m) + QLatin1Char('/') + Quatro(a); break;
            case tcDatUSA: texto = Dois(m) + QLatin1Char('/') + Dois(d) + QLatin1Char('/') + Quatro(a); break;
            default: texto = Dois(d) + Dois(m) + Quatro(a); break;   // tcDatBol
            }
            // Tests the date part alone, so date zero counts as empty even when a time is set.
            vazio = DateOf(dt) == 0;
            break;
        }
        case tcHor:
        case tcHorCFe: {
            int h = 0, n = 0, s = 0, ms = 0;
            DecodeTime(dataHora(), h, n, s, ms);
            texto = Tipo == tcHor ? Dois(h) + QLatin1Char(':') + Dois(n) + QLatin1Char(':') + Dois(s) : Dois(h) + Dois(n) + Dois(s);
            // Midnight counts as no time given.
            vazio = h == 0 && n == 0 && s == 0;
            break;
        }
        case tcBool:
        case tcBoolStr:
            texto = ValorBooleano(valor) ? QStringLiteral("true") : QStringLiteral("false");
            // False is a real value, so a boolean is written even when optional.
            vazio = false;
            break;
        default:
            break;
        }
    }

    QString alerta;
    // A minimum of zero lets a required field stay blank without an alert.
    if (ocorrencias == 1 && vazio && min > 0)
        alerta = kNenhumValor;
    else if (texto.size() < min && !texto.isEmpty())
        alerta = QStringLiteral("Tamanho menor que o mínimo permitido");
    // Replaces the message chosen above, so a field yields one size alert at most.
    if (texto.size() > max)
        alerta = QStringLiteral("Tamanho maior que o máximo permitido");
    // Shows the value as the caller passed it, before padding or rounding, so it can be found in
    // the source data.
    if (!alerta.isEmpty() && alerta != kNenhumValor && !vazio)
        alerta += QStringLiteral(" [") + DOZuValorComoTexto(valor) + QLatin1Char(']');
    wAlerta(id, tag, Descricao, alerta);

    // Validation stops here: the alerts are recorded, but the field reaches neither the XML nor
    // the TXT.
    if (FOpcoes->SomenteValidar)
        return;
    // Also called for an empty optional field that the XML leaves out. A placeholder left unfilled
    // would take the value of the next record with the same ID.
    gtCampo(tag, vazio ? QString() : texto);
    if (!atributo.isEmpty())
        atributo.prepend(QLatin1Char(' '));

    const bool identar = FOpcoes->IdentarXML;
    if (ocorrencias == 1 && vazio) {
        const bool curto = FOpcoes->TagVaziaNoFormatoResumido;
        if (identar)
            ArquivoFormatoXML += Identacao() + (curto ? QLatin1Char('<') + tag + QStringLiteral("/>")
                                                      : QLatin1Char('<') + tag + QStringLiteral("></") + tag + QLatin1Char('>')) + kCRLF;
        else
            ArquivoFormatoXML += curto ? QLatin1Char('<') + tag + atributo + QStringLiteral("/>")
                                       : QLatin1Char('<') + tag + atributo + QStringLiteral("></") + tag + QLatin1Char('>');
        return;
    }
    if (ocorrencias == 1 || !vazio) {
        // Only the XML content is filtered; the TXT received the plain text above. With
        // ParseTextoXML false the text goes in untouched, so the caller must supply valid XML
        // content.
        const QString conteudo = ParseTextoXML ? FiltrarTextoXML(FOpcoes->RetirarEspacos, texto, FOpcoes->RetirarAcentos, true,
                                                                 FOpcoes->QuebraLinha)
                                               : texto;
        QString &x = ArquivoFormatoXML;
        if (identar)
            x += Identacao();
        x += QLatin1Char('<');
        x += tag;
        x += atributo;
        x += QLatin1Char('>');
        x += conteudo;
        x += QLatin1String("</");
        x += tag;
        x += QLatin1Char('>');
        if (identar)
            x += kCRLF;
    }
}

// The number of digits picks the element: 1 to 11 go out as CPF, none or more than 11 as CNPJ.
void TGerador::wCampoCNPJCPF(const QString &ID1, const QString &ID2, const QString &CNPJCPF, bool obrigatorio,
                             bool PreencheZeros)
{
    QString digitos = TPZ_String::GetNumber(Trim(CNPJCPF));
    int n = int(digitos.size());
    if (n == 0 || n > 11) {
        // Padding can turn a missing required document into 14 zeros; an optional one stays empty
        // and is left out.
        if (PreencheZeros && n != 14 && (obrigatorio || n > 0)) {
            // 12 digits gain two zeros on the left; more than 14 are cut to the first 14, since
            // rightJustified alone does not shorten.
            digitos = digitos.rightJustified(14, QLatin1Char('0')).left(14);
            n = 14;
        }
        wCampo(tcStr, ID1, QStringLiteral("CNPJ"), 0, 14, obrigatorio ? 1 : 0, digitos, QString(), true);
        if (n > 0 && !CNPJValidoAux(digitos))
            wAlerta(ID1, QStringLiteral("CNPJ"), QStringLiteral("CNPJ"), kConteudoInvalido);
    } else {
        if (PreencheZeros && n != 11) {
            digitos = digitos.rightJustified(11, QLatin1Char('0'));
            n = 11;
        }
        wCampo(tcStr, ID2, QStringLiteral("CPF"), 0, 11, obrigatorio ? 1 : 0, digitos, QString(), true);
        if (!CPFValidoAux(digitos))
            wAlerta(ID2, QStringLiteral("CPF"), QStringLiteral("CPF"), kConteudoInvalido);
    }
    // Reached with an odd length only when PreencheZeros is off, for example 12 digits. The alert
    // carries both IDs because the length does not tell which document was meant.
    if (n != 0 && n != 11 && n != 14)
        wAlerta(ID1 + QLatin1Char('-') + ID2, QStringLiteral("CNPJ-CPF"), QStringLiteral("CNPJ/CPF"), kConteudoInvalido);
}

// The number is written and checked only when cPais is 1058. For another value an empty CNPJ
// element goes out, whatever CNPJ and obrigatorio hold.
void TGerador::wCampoCNPJ(const QString &ID, const QString &CNPJ, int cPais, bool obrigatorio)
{
    if (cPais == 1058) {
        const QString digitos = TPZ_String::GetNumber(Trim(CNPJ));
        wCampo(tcEsp, ID, QStringLiteral("CNPJ"), 14, 14, obrigatorio ? 1 : 0, digitos, QStringLiteral("CNPJ(MF)"), true);
        if (!CNPJValidoAux(digitos))
            wAlerta(ID, QStringLiteral("CNPJ"), QStringLiteral("CNPJ(MF)"), kConteudoInvalido);
    } else {
        // With min and max at zero, the required but blank element raises no alert.
        wCampo(tcStr, ID, QStringLiteral("CNPJ"), 0, 0, 1, QString(), QString(), true);
    }
}

// Same rule as wCampoCNPJ, with 11 digits: a cPais other than 1058 ignores the number and writes
// an empty CPF element.
void TGerador::wCampoCPF(const QString &ID, const QString &CPF, int cPais, bool obrigatorio)
{
    if (cPais == 1058) {
        const QString digitos = TPZ_String::GetNumber(Trim(CPF));
        wCampo(tcEsp, ID, QStringLiteral("CPF"), 11, 11, obrigatorio ? 1 : 0, digitos, QStringLiteral("CPF"), true);
        if (!CPFValidoAux(digitos))
            wAlerta(ID, QStringLiteral("CPF"), QStringLiteral("CPF"), kConteudoInvalido);
    } else {
        wCampo(tcStr, ID, QStringLiteral("CPF"), 0, 0, 1, QString(), QString(), true);
    }
}

// Starts the TXT records of a group by copying the layout lines marked <ID>. A repeated group gets
// a fresh copy on each call, still with its placeholders.
void TGerador::gtNivel(const QString &ID)
{
    // Set even when there is no layout or the ID is empty, so later fields are not credited to the
    // previous group.
    IDNivel = ID.toUpper();
    if (LayoutArquivoTXT.isEmpty() || ID.isEmpty())
        return;
    const QString marca = QLatin1Char('<') + IDNivel + QLatin1Char('>');
    for (const QString &linha : std::as_const(LayoutArquivoTXT))
        if (linha.toUpper().contains(marca))
            ArquivoFormatoTXT += linha + QLatin1Char('\r');
}

// Swaps a placeholder, "|", the tag in capitals and the 0x00A8 character, for "|" and the value.
// Tag cUF with value 35 turns "|CUF¨|CNF¨" into "|35|CNF¨". Records filled earlier no longer hold
// the placeholder and so are not overwritten.
void TGerador::gtCampo(const QString &Tag, const QString &ConteudoProcessado)
{
    if (LayoutArquivoTXT.isEmpty())
        return;
    const QString marca = QLatin1Char('<') + IDNivel + QLatin1Char('>');
    const QString busca = QLatin1Char('|') + Tag.toUpper() + QChar(0x00A8);
    const QString exato = QLatin1Char('|') + Trim(Tag).toUpper() + QChar(0x00A8);
    QStringList linhas = DividirLinhas(ArquivoFormatoTXT);
    for (QString &linha : linhas) {
        if (!linha.contains(marca) || !linha.toUpper().contains(busca))
            continue;
        // This search respects letter case, so the placeholder must be in capitals in the layout.
        const qsizetype p = linha.indexOf(exato);
        if (p >= 0)
            linha.replace(p, exato.size(), QLatin1Char('|') + ConteudoProcessado);
    }
    ArquivoFormatoTXT = JuntarLinhas(linhas);
}

// Final pass over the TXT. The steps depend on their order: unused records are recognised by
// equality with the layout, so they go before anything is edited, and the <ID> marks are cut at
// the end. Fields sent afterwards would find no record to fill.
void TGerador::gtAjustarRegistros(const QString &ID)
{
    if (LayoutArquivoTXT.isEmpty())
        return;
    const QChar trema(0x00A8);
    QStringList linhas;
    // A line that still has placeholders and equals a layout line had no field sent to it, so the
    // whole record is dropped.
    for (const QString &linha : DividirLinhas(ArquivoFormatoTXT))
        if (!(linha.contains(trema) && LayoutArquivoTXT.contains(linha)))
            linhas.append(linha);

    for (QString &linha : linhas) {
        const qsizetype p = linha.indexOf(QLatin1String("^ID^"));
        if (p > 0)
            linha.replace(p, 4, ID);
    }

    // Matches one placeholder, from a "|" to the next 0x00A8 with no other "|" between. They are
    // collected from the layout, so a 0x00A8 inside a value is not mistaken for one.
    static const QRegularExpression kMarcador(QStringLiteral("\\|[^|\\x{00A8}]*\\x{00A8}"));
    QStringList marcadores;
    for (const QString &l : std::as_const(LayoutArquivoTXT)) {
        auto it = kMarcador.globalMatch(l);
        while (it.hasNext())
            marcadores.append(it.next().captured(0));
    }
    for (QString &linha : linhas)
        for (const QString &m : std::as_const(marcadores)) {
            // The "|" remains, so an unfilled field becomes an empty column and those after it
            // keep their position.
            const qsizetype p = linha.indexOf(m);
            if (p >= 0)
                linha.replace(p, m.size(), QStringLiteral("|"));
        }

    for (QString &linha : linhas) {
        const qsizetype gt = linha.indexOf(QLatin1Char('>'));
        if (gt < 0)
            continue;
        // Removes the <ID> mark along with whatever stands before it; lines without ">" were
        // skipped above.
        linha = Trim(linha.mid(gt + 1));
        const qsizetype barra = linha.indexOf(QLatin1Char('|'));
        const QString nome = barra < 0 ? linha : linha.left(barra);
        // A record name ending in a letter gets that letter in lower case: "C02A|" becomes
        // "C02a|", while "C02|" is left alone. The length test also guards the call to back().
        if (nome.size() >= 3 && nome.compare(QLatin1String("NOTA FISCAL"), Qt::CaseInsensitive) != 0 && !nome.back().isDigit()) {
            const qsizetype p = linha.indexOf(nome, 0, Qt::CaseInsensitive);
            if (p >= 0)
                linha.replace(p, nome.size(), nome.left(nome.size() - 1) + nome.back().toLower());
        }
    }
    ArquivoFormatoTXT = JuntarLinhas(linhas);
}
