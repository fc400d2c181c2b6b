// The INI form of a guide (Guia::LerArqIni, Guia::GerarGNReIni).
#include <QFile>
#include <QRegularExpression>

#include "Exception.h"
#include "dfe/gnre/TDOZuGNRE.h"
#include "dfe/gnre/TGuias.h"
#include "TIniFile.h"
#include "TStringList.h"

namespace {

// "\x41" stands for "A" in an INI text handed over as a string.
QString DecodificarEscapes(const QString &ATexto)
{
    // Exactly two hexadecimal digits belong to an escape: in "\x414" the "\x41" becomes "A" and
    // the last "4" stays as text.
    static const QRegularExpression re(QStringLiteral("\\\\x([0-9A-Fa-f]{2})"));
    QString r;
    qsizetype ultimo = 0;
    for (auto it = re.globalMatch(ATexto); it.hasNext();) {
        const auto m = it.next();
        // Copies the plain text between the previous escape and this one; ultimo marks where the
        // unread text begins.
        r += ATexto.mid(ultimo, m.capturedStart() - ultimo);
        r += QChar(m.captured(1).toInt(nullptr, 16));
        ultimo = m.capturedEnd();
    }
    return r + ATexto.mid(ultimo);
}

// Both "." and "," separate decimals; of several, only the last counts.
Currency LerValor(const TCustomIniFile &AIni, const QString &ASecao, const QString &AChave)
{
    // "1.234,56" has its last separator at index 5: the part before it loses its point and becomes
    // "1234", and the result is "1234.56". A lone separator counts as decimal, so "1.234" is one
    // and a fraction, not a thousand. A missing key or unreadable text gives 0.
    QString s = AIni.ReadString(ASecao, AChave, QStringLiteral("0")).trimmed();
    const qsizetype ultimo = std::max(s.lastIndexOf(QLatin1Char('.')), s.lastIndexOf(QLatin1Char(',')));
    if (ultimo >= 0) {
        QString inteira = s.left(ultimo);
        inteira.remove(QLatin1Char('.')).remove(QLatin1Char(','));
        s = inteira + QLatin1Char('.') + s.mid(ultimo + 1);
    }
    Currency v;
    return TryStrToCurr(s, v, TFormatSettings::Invariant()) ? v : Currency();
}

int LerInteiro(const TCustomIniFile &AIni, const QString &ASecao, const QString &AChave, int APadrao)
{
    bool ok = false;
    // APadrao serves twice: for a missing key, and for a text that is empty or not an integer.
    const int v = AIni.ReadString(ASecao, AChave, QString::number(APadrao)).trimmed().toInt(&ok);
    return ok ? v : APadrao;
}

// Day, month and year with "/", "-" or "." between them, then an optional time.
TDateTime LerData(const TCustomIniFile &AIni, const QString &ASecao, const QString &AChave)
{
    const QString s = AIni.ReadString(ASecao, AChave, QString()).trimmed();
    // Empty and "0" both mean no date, which the guide holds as 0; any other text must match the
    // pattern or the load fails.
    if (s.isEmpty() || s == QLatin1String("0"))
        return 0;
    static const QRegularExpression re(
        QStringLiteral("^(\\d{1,2})[/.-](\\d{1,2})[/.-](\\d{2,4})(?:[ T](\\d{1,2}):(\\d{2})(?::(\\d{2}))?)?$"));
    const auto m = re.match(s);
    if (!m.hasMatch())
        throw EConvertError(QStringLiteral("'%1' is not a valid date").arg(s));
    int ano = m.captured(3).toInt();
    // Years below 100 fall in this century: "25" becomes 2025.
    if (ano < 100)
        ano += 2000;
    TDateTime d = 0;
    // The pattern checks only the shape, so "31/02/2025" gets this far and is refused here.
    if (!TryEncodeDate(ano, m.captured(2).toInt(), m.captured(1).toInt(), d))
        throw EConvertError(QStringLiteral("'%1' is not a valid date").arg(s));
    // When the seconds are left out, group 6 is empty and toInt gives 0, so "10:30" becomes
    // 10:30:00.
    if (!m.captured(4).isEmpty())
        d += EncodeTime(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt(), 0);
    return d;
}

QString TextoData(TDateTime AData)
{
    // An unset date is written as an empty text, which LerData reads back as 0.
    if (AData == 0)
        return QString();
    // The time is written only when there is one, so a date at exactly midnight comes out as a
    // plain date. LerData accepts both shapes.
    return FormatDateTime(Frac(AData) == 0 ? QStringLiteral("dd/mm/yyyy") : QStringLiteral("dd/mm/yyyy hh:nn:ss"), AData);
}

} // namespace

// Fills the guide from an INI text, or from a file when the argument is a path, then rebuilds the
// XML. A section that is absent leaves its fields as they were, but in a section that exists a
// missing key overwrites its field with the default. Errors in the source or in a date are thrown;
// a bad date stops the load midway, with the earlier fields already changed and the XML not
// rebuilt.
bool Guia::LerArqIni(const QString &AIniString)
{
    TMemIniFile ini{QString()};
    TStringList linhas;
    // All three characters must appear literally for the argument to count as INI text. The test
    // runs before the escapes are decoded, so a text whose brackets are written only as "\x5B" and
    // "\x5D" is taken for a path.
    if (AIniString.contains(QLatin1Char('[')) && AIniString.contains(QLatin1Char(']')) &&
        AIniString.contains(QLatin1Char('='))) {
        linhas.SetText(DecodificarEscapes(AIniString));
    } else {
        const QString arquivo = AIniString.trimmed();
        // A path is a single non-empty line. Anything else is reported as an invalid INI text
        // instead of a missing file.
        if (arquivo.isEmpty() || arquivo.contains(QLatin1Char('\n')) || arquivo.contains(QLatin1Char('\r')))
            throw Exception(QStringLiteral("String INI informada não é válida."));
        QFile f(arquivo);
        if (!f.exists())
            throw Exception(QStringLiteral("Arquivo: %1 não encontrado.").arg(arquivo));
        if (!f.open(QIODevice::ReadOnly))
            throw Exception(QStringLiteral("String INI informada não é válida."));
        // File content is taken as UTF-8 and its escapes are left alone; only a text passed in
        // directly goes through DecodificarEscapes.
        linhas.SetText(QString::fromUtf8(f.readAll()));
    }
    ini.SetStrings(linhas);

    TGNRE &n = GNRE();
    QString s = QStringLiteral("Emitente");
    if (ini.SectionExists(s)) {
        n.c27_tipoIdentificacaoEmitente = LerInteiro(ini, s, QStringLiteral("tipo"), 0);
        n.c17_inscricaoEstadualEmitente = ini.ReadString(s, QStringLiteral("IE"), QString());
        n.c03_idContribuinteEmitente = ini.ReadString(s, QStringLiteral("id"), QStringLiteral("cnpjcpf"));
        n.c16_razaoSocialEmitente = ini.ReadString(s, QStringLiteral("RazaoSocial"), QStringLiteral("nome"));
        n.c18_enderecoEmitente = ini.ReadString(s, QStringLiteral("Endereco"), QString());
        n.c19_municipioEmitente = ini.ReadString(s, QStringLiteral("Cidade"), QString());
        n.c20_ufEnderecoEmitente = ini.ReadString(s, QStringLiteral("UF"), QString());
        n.c21_cepEmitente = ini.ReadString(s, QStringLiteral("Cep"), QString());
        n.c22_telefoneEmitente = ini.ReadString(s, QStringLiteral("Telefone"), QString());
    }
    s = QStringLiteral("Complemento");
    if (ini.SectionExists(s)) {
        n.c42_identificadorGuia = ini.ReadString(s, QStringLiteral("IdentificadorGuia"), QString());
        n.c28_tipoDocOrigem = LerInteiro(ini, s, QStringLiteral("tipoDocOrigem"), 0);
        n.c04_docOrigem = ini.ReadString(s, QStringLiteral("DocOrigem"), QString());
        n.c25_detalhamentoReceita = LerInteiro(ini, s, QStringLiteral("detalhamentoReceita"), 0);
        n.c26_produto = LerInteiro(ini, s, QStringLiteral("produto"), 0);
    }
    s = QStringLiteral("Referencia");
    if (ini.SectionExists(s)) {
        bool ok = false;
        // An unknown text gives tgSimples, the value the lookup returns when it finds nothing, so
        // ok is not consulted.
        n.tipoGNRE = TextoParaTipoGNRE(ok, ini.ReadString(s, QStringLiteral("tipoGNRe"), QStringLiteral("0")));
        n.c15_convenio = ini.ReadString(s, QStringLiteral("convenio"), QString());
        n.c02_receita = LerInteiro(ini, s, QStringLiteral("receita"), 0);
        n.c01_UfFavorecida = ini.ReadString(s, QStringLiteral("ufFavorecida"), QString());
        n.c14_dataVencimento = LerData(ini, s, QStringLiteral("dataVencimento"));
        n.c33_dataPagamento = LerData(ini, s, QStringLiteral("dataPagamento"));
        n.referencia.ano = LerInteiro(ini, s, QStringLiteral("referenciaAno"), 0);
        n.referencia.mes = ini.ReadString(s, QStringLiteral("referenciaMes"), QString());
        // The installment defaults to 1, while the other numbers of this section default to 0.
        n.referencia.parcela = LerInteiro(ini, s, QStringLiteral("referenciaParcela"), 1);
        n.referencia.periodo = LerInteiro(ini, s, QStringLiteral("referenciaPeriodo"), 0);
        // Amounts go through LerValor, so either decimal separator works and a missing key sets
        // the amount to 0.
        n.c10_valorTotal = LerValor(ini, s, QStringLiteral("ValorTotal"));
        n.c06_valorPrincipal = LerValor(ini, s, QStringLiteral("ValorPrincipal"));
        n.ValorFECP = LerValor(ini, s, QStringLiteral("ValorFECP"));
        n.TotalFECP = LerValor(ini, s, QStringLiteral("TotalFECP"));
        n.MultaFECP = LerValor(ini, s, QStringLiteral("MultaFECP"));
        n.JurosFECP = LerValor(ini, s, QStringLiteral("JurosFECP"));
        n.AtualMonetFECP = LerValor(ini, s, QStringLiteral("AtualMonetFECP"));
        n.MultaICMS = LerValor(ini, s, QStringLiteral("MultaICMS"));
        n.JurosICMS = LerValor(ini, s, QStringLiteral("JurosICMS"));
        n.AtualMonetICMS = LerValor(ini, s, QStringLiteral("AtualMonetICMS"));
    }
    s = QStringLiteral("Destinatario");
    if (ini.SectionExists(s)) {
        n.c34_tipoIdentificacaoDestinatario = LerInteiro(ini, s, QStringLiteral("tipo"), 0);
        n.c36_inscricaoEstadualDestinatario = ini.ReadString(s, QStringLiteral("ie"), QString());
        n.c35_idContribuinteDestinatario = ini.ReadString(s, QStringLiteral("id"), QStringLiteral("cnpjcpf"));
        n.c37_razaoSocialDestinatario = ini.ReadString(s, QStringLiteral("razaosocial"), QStringLiteral("nome"));
        n.c38_municipioDestinatario = ini.ReadString(s, QStringLiteral("cidade"), QString());
    }
    // This runs whether or not the INI has extra fields, so loading one without them empties the
    // list, unlike the sections above.
    n.camposExtras.Clear();
    // Sections are numbered from 1 without gaps: with CampoExtra1, CampoExtra2 and CampoExtra4,
    // the loop stops at 3 and the fourth is not read.
    for (int i = 1;; ++i) {
        s = QStringLiteral("CampoExtra%1").arg(i);
        // A missing section or key gives the default "FIM", which ends the loop; an empty code, or
        // "FIM" written in the INI, ends it too.
        const QString codigo = ini.ReadString(s, QStringLiteral("codigo"), QStringLiteral("FIM"));
        if (codigo.isEmpty() || codigo == QLatin1String("FIM"))
            break;
        TCampoExtra &c = n.camposExtras.New().CampoExtra;
        // A code that is not a number becomes 0, but the entry is still added with its type and
        // value.
        c.codigo = codigo.trimmed().toInt();
        c.tipo = ini.ReadString(s, QStringLiteral("tipo"), QString());
        c.valor = ini.ReadString(s, QStringLiteral("valor"), QString());
    }
    s = QStringLiteral("CampoExtra");
    // The form without a number is accepted only when no numbered section was read, so the two
    // forms never mix in one guide.
    if (n.camposExtras.Count() == 0 && ini.SectionExists(s)) {
        TCampoExtra &c = n.camposExtras.New().CampoExtra;
        c.codigo = LerInteiro(ini, s, QStringLiteral("codigo"), 0);
        c.tipo = ini.ReadString(s, QStringLiteral("tipo"), QString());
        c.valor = ini.ReadString(s, QStringLiteral("valor"), QString());
    }
    // Must stay last: the XML is built from the fields set above.
    GerarXML();
    return true;
}

// Writes the guide under the section and key names LerArqIni reads, so a key renamed here must be
// renamed there too. Every fixed section is written even when its fields are empty, which means
// that loading the result overwrites all those fields in the target guide.
QString Guia::GerarGNReIni() const
{
    const TGNRE &n = GNRE();
    TMemIniFile ini{QString()};
    auto texto = [&ini](const QString &ASecao, const char *AChave, const QString &AValor) {
        ini.WriteString(ASecao, QLatin1String(AChave), AValor);
    };
    auto inteiro = [&ini](const QString &ASecao, const char *AChave, int AValor) {
        ini.WriteString(ASecao, QLatin1String(AChave), QString::number(AValor));
    };
    auto valor = [&ini](const QString &ASecao, const char *AChave, const Currency &AValor) {
        // No format settings are passed here; the reading side does not depend on the separator,
        // since LerValor takes both "." and ",".
        ini.WriteString(ASecao, QLatin1String(AChave), CurrToStr(AValor));
    };
    QString s = QStringLiteral("Emitente");
    inteiro(s, "tipo", n.c27_tipoIdentificacaoEmitente);
    texto(s, "IE", n.c17_inscricaoEstadualEmitente);
    texto(s, "id", n.c03_idContribuinteEmitente);
    texto(s, "RazaoSocial", n.c16_razaoSocialEmitente);
    texto(s, "Endereco", n.c18_enderecoEmitente);
    texto(s, "Cidade", n.c19_municipioEmitente);
    texto(s, "UF", n.c20_ufEnderecoEmitente);
    texto(s, "Cep", n.c21_cepEmitente);
    texto(s, "Telefone", n.c22_telefoneEmitente);
    s = QStringLiteral("Complemento");
    texto(s, "IdentificadorGuia", n.c42_identificadorGuia);
    inteiro(s, "tipoDocOrigem", n.c28_tipoDocOrigem);
    texto(s, "DocOrigem", n.c04_docOrigem);
    inteiro(s, "detalhamentoReceita", n.c25_detalhamentoReceita);
    inteiro(s, "produto", n.c26_produto);
    s = QStringLiteral("Referencia");
    // Written as the table text, "0" to "2", which TextoParaTipoGNRE turns back into the
    // enumerator; a value out of range gives an empty text.
    texto(s, "tipoGNRe", TipoGNREParaTexto(n.tipoGNRE));
    texto(s, "convenio", n.c15_convenio);
    inteiro(s, "receita", n.c02_receita);
    texto(s, "ufFavorecida", n.c01_UfFavorecida);
    texto(s, "dataVencimento", TextoData(n.c14_dataVencimento));
    texto(s, "dataPagamento", TextoData(n.c33_dataPagamento));
    inteiro(s, "referenciaAno", n.referencia.ano);
    texto(s, "referenciaMes", n.referencia.mes);
    inteiro(s, "referenciaParcela", n.referencia.parcela);
    inteiro(s, "referenciaPeriodo", n.referencia.periodo);
    valor(s, "ValorTotal", n.c10_valorTotal);
    valor(s, "ValorPrincipal", n.c06_valorPrincipal);
    valor(s, "ValorFECP", n.ValorFECP);
    valor(s, "TotalFECP", n.TotalFECP);
    valor(s, "MultaFECP", n.MultaFECP);
    valor(s, "JurosFECP", n.JurosFECP);
    valor(s, "AtualMonetFECP", n.AtualMonetFECP);
    valor(s, "MultaICMS", n.MultaICMS);
    valor(s, "JurosICMS", n.JurosICMS);
    valor(s, "AtualMonetICMS", n.AtualMonetICMS);
    s = QStringLiteral("Destinatario");
    inteiro(s, "tipo", n.c34_tipoIdentificacaoDestinatario);
    texto(s, "ie", n.c36_inscricaoEstadualDestinatario);
    texto(s, "id", n.c35_idContribuinteDestinatario);
    texto(s, "razaosocial", n.c37_razaoSocialDestinatario);
    texto(s, "cidade", n.c38_municipioDestinatario);
    int i = 0;
    for (const TCampoExtraCollectionItem &item : n.camposExtras) {
        // The increment comes first, so numbering starts at CampoExtra1 and has no gaps, as the
        // reading loop requires.
        s = QStringLiteral("CampoExtra%1").arg(++i);
        inteiro(s, "codigo", item.CampoExtra.codigo);
        texto(s, "tipo", item.CampoExtra.tipo);
        texto(s, "valor", item.CampoExtra.valor);
    }
    TStringList linhas;
    ini.GetStrings(linhas);
    QString r = linhas.Text();
    // Removes the blank lines between sections. One pass is not enough for longer runs: three line
    // breaks in a row become two after the first replace and one after the second, so it repeats
    // until no pair is left.
    while (r.contains(QLatin1String("\r\n\r\n")))
        r.replace(QLatin1String("\r\n\r\n"), QLatin1String("\r\n"));
    return r;
}
