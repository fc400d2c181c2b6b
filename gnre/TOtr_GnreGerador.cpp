/*
 * Holds the batch step's helpers and turns a batch-result answer into a TGNREResultadoLoteRetorno.
 * The answer is first parsed as XML just to prove it well formed; its values are then cut from the
 * text by element name, and the result text is split into fixed-width lines whose first character
 * tells the record kind. The small functions above the class do the cutting and conversion, and
 * give a default instead of raising. The code picker reaches the operator through the one shared
 * TPortaOperadorGnre instance, which must have Consultar set before EscolheTipoBasico is called.
 */
#include "gnre/TOtr_GnreGerador.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

#include "TPZ_String.h"
#include "dfe/gnre/GNREComum.h"
#include "gnre/TPortaOperadorGnre.h"
#include "uT_TipoComumException.h"

namespace {

// A field of a result line by its 1-based position and length, trimmed.
QString Pos(const QString &pLinha, int pPosicao, int pTamanho)
{
    // mid() past the end gives an empty string, so a line shorter than the layout yields blank
    // fields instead of failing.
    return pLinha.mid(pPosicao - 1, pTamanho).trimmed();
}

int Inteiro(const QString &pTexto, int pPadrao)
{
    bool ok = false;
    const int v = pTexto.toInt(&ok);
    return ok ? v : pPadrao;
}

// The amounts come as whole cents without a separator: "000000000012345" is read as 12345 and
// becomes 123.45. Blank or non-numeric text becomes zero.
Currency Centavos(const QString &pTexto)
{
    bool ok = false;
    const qint64 v = pTexto.toLongLong(&ok);
    return ok ? Currency(v) / 100 : Currency();
}

// DDMMYYYY; none when the day is "00" or the text is no date.
TDateTime DataDDMMAAAA(const QString &pTexto)
{
    if (pTexto.size() != 8 || pTexto.startsWith(QLatin1String("00")))
        return 0;
    // "05032024" gives year 2024, month 3, day 5. A part that is no number becomes 0, which
    // isValid() then refuses, so the result is again no date.
    const QDate d(Inteiro(pTexto.mid(4, 4), 0), Inteiro(pTexto.mid(2, 2), 0), Inteiro(pTexto.left(2), 0));
    return d.isValid() ? QDateToDateTime(d) : 0;
}

// Used for the fields a result line may leave blank; Pos() has already trimmed the value, so a
// field of spaces counts as empty.
QString OuDaGuia(const QString &pValor, const QString &pDaGuia)
{
    return pValor.isEmpty() ? pDaGuia : pValor;
}

}  // namespace

// Created on the first call and shared by the whole program, so the functions a screen installs
// are the ones seen here.
TPortaOperadorGnre &TPortaOperadorGnre::Instancia()
{
    static TPortaOperadorGnre p;
    return p;
}

int TOtr_GnreGerador::EscolheTipoBasico(const QString &pTitulo, const TGNRETiposBasicos &pTiposBasicos)
{
    const auto &lConsultar = TPortaOperadorGnre::Instancia().Consultar;
    if (!lConsultar)
        throw TExceptionValidacao(QStringLiteral("Não foi possível escolher: ") + pTitulo);
    if (pTiposBasicos.isEmpty())
        throw TExceptionValidacao(QStringLiteral("A configuração da UF não oferece opções para: ") + pTitulo);
    // A closed picker answers -1 and an index past the list is refused as well, so either one asks
    // again. The caller can index pTiposBasicos with the result without a further check.
    for (;;) {
        const int i = lConsultar(pTitulo, pTiposBasicos);
        if (i >= 0 && i < pTiposBasicos.size())
            return i;
    }
}

bool TOtr_GnreGerador::ValidaTipoBasico(const QString &pCodigo, const TGNRETiposBasicos &pTiposBasicos)
{
    return IndexTipoBasico(pCodigo, pTiposBasicos) >= 0;
}

// With repeated codes the first entry wins; -1 means the code is not in the list, which is what
// ValidaTipoBasico tests.
int TOtr_GnreGerador::IndexTipoBasico(const QString &pCodigo, const TGNRETiposBasicos &pTiposBasicos)
{
    for (int i = 0; i < pTiposBasicos.size(); ++i)
        if (pTiposBasicos.at(i).codigo == pCodigo)
            return i;
    return -1;
}

QString TOtr_GnreGerador::RetiraCaracteresInvalidos(const QString &pString)
{
    QString r = pString.trimmed();
    // The ampersand must go first: replaced later, it would hit the references made by the other
    // lines, turning "<" into "&amp;lt;". For the same reason, text that was already escaped is
    // escaped again, so call this once per value.
    r.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    r.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    r.replace(QLatin1Char('\''), QLatin1String("&#39;"));
    r.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    r.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    return r;
}

std::unique_ptr<TGNREResultadoLoteRetorno> TOtr_GnreGerador::RetornoProcessamentoLoteGnre(
    const TGNREGuia &pGuia, const QString &pRetornoProcessamentoLoteGnre)
{
    const QString &lTexto = pRetornoProcessamentoLoteGnre;
    QXmlStreamReader lXml(lTexto);
    // The tokens are not used: reading to the end is what makes the reader report an error
    // anywhere in the document, before values are taken from the raw text.
    while (!lXml.atEnd())
        lXml.readNext();
    if (lXml.hasError())
        throw TExceptionValidacao(QStringLiteral("Retorno do lote da GNRE inválido: ") + lXml.errorString());

    auto r = std::make_unique<TGNREResultadoLoteRetorno>();
    // The code and description are searched inside this element only, so elements of the same name
    // elsewhere in the answer are not taken by mistake.
    const QString lSituacao = GNRE::ConteudoDoElemento(lTexto, QStringLiteral("situacaoProcess"));
    r->situacaoProcess.codigo = Inteiro(GNRE::ConteudoDoElemento(lSituacao, QStringLiteral("codigo")).trimmed(), 0);
    r->situacaoProcess.descricao =
        GNRE::DecodificarResposta(GNRE::ConteudoDoElemento(lSituacao, QStringLiteral("descricao")).trimmed().toUtf8());
    const int lAmbiente = Inteiro(GNRE::ConteudoDoElemento(lTexto, QStringLiteral("ambiente")).trimmed(), -1);
    r->ambiente = quint8(lAmbiente);
    r->numeroRecibo = GNRE::ConteudoDoElemento(lTexto, QStringLiteral("numeroRecibo")).trimmed();
    // With these two codes the caller gets the situation, environment and receipt number, and
    // empty result lists.
    if (r->situacaoProcess.codigo == 400 || r->situacaoProcess.codigo == 401)
        return r;
    // The fixed-width reading below does not apply to guides marked this way, so only the header
    // values are returned. The test is on the literal text, attribute spacing and quotes included.
    if (lTexto.contains(QLatin1String("guia versao=\"2.00\"")))
        return r;

    const QString lResultado = GNRE::DecodificarResposta(GNRE::ConteudoDoElemento(lTexto, QStringLiteral("resultado")).toUtf8());
    // "\r\n" stands first in the pattern so that it is taken as one break; empty lines are
    // dropped, so every line below has a first character.
    r->resultado = lResultado.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")), Qt::SkipEmptyParts);
    for (const QString &l : std::as_const(r->resultado)) {
        if (l.startsWith(QLatin1Char('0'))) {
            r->ProtocoloLote = Pos(l, 17, 10);
        } else if (l.startsWith(QLatin1Char('1'))) {
            // Position 6 is not read. From 7 on the fields are contiguous, each starting where the
            // one before ends: 16 + 16 = 32, 32 + 60 = 92, and so on to 1098. Changing one length
            // therefore means moving every position after it.
            TGNREResultadoProcessado g;
            g.SequenciaGuia = Pos(l, 2, 4);
            g.UFFavorecida = Pos(l, 7, 2);
            g.CodigoReceita = Pos(l, 9, 6);
            // -1 marks a document type that is blank or not numeric, keeping it apart from a real
            // 0.
            g.EmitenteTipoDoc = qint8(Inteiro(Pos(l, 15, 1), -1));
            g.EmitenteDocumento = Pos(l, 16, 16);
            g.EmitenteRazaoSocial = Pos(l, 32, 60);
            g.EmitenteEndereco = Pos(l, 92, 60);
            g.EmitenteMunicipio = Pos(l, 152, 50);
            g.EmitenteUF = Pos(l, 202, 2);
            g.EmitenteCEP = Pos(l, 204, 8);
            g.EmitenteTelefone = Pos(l, 212, 11);
            g.DestinatarioTipoDoc = qint8(Inteiro(Pos(l, 223, 1), -1));
            g.DestinatarioDocumento = OuDaGuia(Pos(l, 224, 16), pGuia.c35_idContribuinteDestinatario);
            g.DestinatarioMunicipio = OuDaGuia(Pos(l, 240, 50), pGuia.c38_municipioDestinatario);
            g.Produto = OuDaGuia(Pos(l, 290, 255), pGuia.c26_produto);
            g.NumDocOrigem = OuDaGuia(Pos(l, 545, 18), pGuia.c04_docOrigem);
            g.Convenio = OuDaGuia(Pos(l, 563, 30), pGuia.c15_convenio);
            g.InformacoesCompl = Pos(l, 593, 300);
            g.DataVencimento = DataDDMMAAAA(Pos(l, 893, 8));
            g.DataLimitePagto = DataDDMMAAAA(Pos(l, 901, 8));
            g.PeriodoReferencia = Pos(l, 909, 1);
            g.MesAnoReferencia = Pos(l, 910, 6);
            g.Parcela = Inteiro(Pos(l, 916, 3), 0);
            g.ValorPrincipal = Centavos(Pos(l, 919, 15));
            g.AtualizacaoMonetaria = Centavos(Pos(l, 934, 15));
            g.Juros = Centavos(Pos(l, 949, 15));
            g.Multa = Centavos(Pos(l, 964, 15));
            g.RepresentacaoNumerica = Pos(l, 979, 48);
            g.CodigoBarras = Pos(l, 1027, 44);
            g.QtdVias = Inteiro(Pos(l, 1071, 1), 0);
            g.NroControle = Pos(l, 1072, 16);
            g.IdentGuia = Pos(l, 1088, 10);
            // Only a capital "S" counts; a blank or a line cut short reads as false.
            g.GeradaContingencia = Pos(l, 1098, 1) == QLatin1String("S");
            r->resultadoProcessado.append(g);
        } else if (l.startsWith(QLatin1Char('2'))) {
            // A rejection has its own layout, and here position 6 is in use: 2 + 4 = 6, 6 + 30 =
            // 36, 36 + 3 = 39. SequenciaGuia sits at the same place as in a "1" line, so the two
            // kinds can be matched by it.
            TGNREResultadoProcessadoErro e;
            e.SequenciaGuia = Pos(l, 2, 4);
            e.NomeCampo = Pos(l, 6, 30);
            e.CodigoMotivoRej = Inteiro(TPZ_String::GetNumber(Pos(l, 36, 3)), 0);
            e.DescricaoMotivoRej = Pos(l, 39, 355);
            r->resultadoProcessadoErro.append(e);
        }
    }
    return r;
}
