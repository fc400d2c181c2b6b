/*
 * Tests the static helpers of TOtr_GnreGerador: escaping, code lookup, the forced choice and the
 * reading of a batch result. For the reader, TLinha lays out the fixed-width lines, Resposta wraps
 * them in the result XML and GuiaBase supplies the guide that was sent.
 * RetornoProcessamentoLoteGnre gets the guide along with the answer because fields left blank in a
 * line are filled from it.
 */
#include <gtest/gtest.h>

#include "gnre/TOtr_GnreGerador.h"
#include "uT_TipoComumException.h"

// The batch step's helpers and the reader of a result answer without the component.

namespace {

// A result line of layout 1.00: fields put at their 1-based positions.
class TLinha {
public:
    // The line starts as blanks, so a field that no Por call touches reads as blank.
    explicit TLinha(int pTamanho) : FTexto(pTamanho, QLatin1Char(' ')) {}
    TLinha &Por(int pDe, const QString &pValor)
    {
        // Position 1 is index 0: Por(7, "MG") overwrites indexes 6 and 7. As many characters are
        // replaced as pValor has, so the line keeps its length and later fields their places as
        // long as the value fits in the line.
        FTexto.replace(pDe - 1, pValor.size(), pValor);
        return *this;
    }
    QString Texto() const { return FTexto; }

private:
    QString FTexto;
};

QString Resposta(int pCodigo, const QStringList &pLinhas, bool pVersao2 = false)
{
    // The lines are filled in by the last arg call, so a percent sign followed by a digit inside
    // one of them cannot be taken for a place marker.
    return QStringLiteral("<ns1:TResultLote_GNRE xmlns:ns1=\"http://www.gnre.pe.gov.br\"><ns1:ambiente>2</ns1:ambiente>"
                          "<ns1:numeroRecibo>1234567890</ns1:numeroRecibo><ns1:situacaoProcess><ns1:codigo>%1</ns1:codigo>"
                          "<ns1:descricao>Processado</ns1:descricao></ns1:situacaoProcess>%2"
                          "<ns1:resultado>%3</ns1:resultado></ns1:TResultLote_GNRE>")
        .arg(pCodigo)
        .arg(pVersao2 ? QStringLiteral("<ns1:guia versao=\"2.00\"/>") : QString())
        .arg(pLinhas.join(QLatin1Char('\n')));
}

TGNREGuia GuiaBase()
{
    // Each value here can show up in a result whose own field is blank; product 89, for one, is
    // what the second guide of the reader test must report.
    TGNREGuia g;
    g.c04_docOrigem = QStringLiteral("1520");
    g.c35_idContribuinteDestinatario = QStringLiteral("11222333000181");
    g.c38_municipioDestinatario = QStringLiteral("06200");
    g.c26_produto = QStringLiteral("89");
    g.c15_convenio = QStringLiteral("CONV 1");
    return g;
}

}  // namespace

TEST(GnreGerador, CaracteresQueOXmlRecusaViramReferenciasUmaVezSo)
{
    // The ampersand has to be replaced before the other characters, or in the same pass; otherwise
    // the &lt; made from < would turn into &amp;lt;. The outer blanks go, the inner ones stay.
    EXPECT_EQ(TOtr_GnreGerador::RetiraCaracteresInvalidos(QStringLiteral("  Ana & Filhos <ME> \"x\" 'y' ")),
              QStringLiteral("Ana &amp; Filhos &lt;ME&gt; &quot;x&quot; &#39;y&#39;"));
}

TEST(GnreGerador, CodigoDaListaComparadoExatamente)
{
    const TGNRETiposBasicos l = {{QStringLiteral("10"), QStringLiteral("Nota")}, {QStringLiteral("22"), QStringLiteral("Chave")}};
    EXPECT_TRUE(TOtr_GnreGerador::ValidaTipoBasico(QStringLiteral("22"), l));
    EXPECT_FALSE(TOtr_GnreGerador::ValidaTipoBasico(QStringLiteral(" 22"), l));
    EXPECT_EQ(TOtr_GnreGerador::IndexTipoBasico(QStringLiteral("10"), l), 0);
    // Index 0 is a valid hit, so a missing code is reported as -1.
    EXPECT_EQ(TOtr_GnreGerador::IndexTipoBasico(QStringLiteral("99"), l), -1);
}

TEST(GnreGerador, SemQuemEscolhaAEscolhaERecusadaEmVezDePerguntarParaSempre)
{
    const TGNRETiposBasicos l = {{QStringLiteral("10"), QStringLiteral("Nota")}};
    // This holds only while no picker is installed in TPortaOperadorGnre, which is why a test that
    // installs one has to clear it again.
    EXPECT_THROW(TOtr_GnreGerador::EscolheTipoBasico(QStringLiteral("Receitas"), l), TExceptionValidacao);
}

TEST(GnreGerador, RespostaVersao1DeDuasGuiasEUmaRejeicao)
{
    TLinha cab(27);
    // Position 1 tells the kind of line: 0 is the header, 1 a guide, 2 a rejection. The header's
    // protocol takes positions 17 to 26.
    cab.Por(1, QStringLiteral("0")).Por(17, QStringLiteral("9876543210"));
    TLinha g1(1098);
    // The document field fills positions 16 to 31, so a 14-digit number comes with two leading
    // blanks that the reader must drop. Dates are day, month, year: 10062024 is 10 June 2024. The
    // amount at 919 is in cents: 000000000012345 reads as 123.45.
    g1.Por(1, QStringLiteral("1")).Por(2, QStringLiteral("0001")).Por(7, QStringLiteral("MG")).Por(9, QStringLiteral("100099"))
        .Por(15, QStringLiteral("2")).Por(16, QStringLiteral("  11222333000181")).Por(32, QStringLiteral("LOJA MODELO LTDA"))
        .Por(290, QStringLiteral("Materiais")).Por(893, QStringLiteral("10062024")).Por(901, QStringLiteral("00000000"))
        .Por(916, QStringLiteral("001")).Por(919, QStringLiteral("000000000012345")).Por(979, QString(48, QLatin1Char('8')))
        .Por(1071, QStringLiteral("3")).Por(1098, QStringLiteral("S"));
    // Each bad field falls back by itself without spoiling the line: document type X gives -1,
    // 31022024 gives date 0, and A1, 12,3 and ? give zero. The blank product comes from the guide.
    TLinha g2(1098);
    // Malformed numbers and dates take their defaults.
    g2.Por(1, QStringLiteral("1")).Por(2, QStringLiteral("0002")).Por(15, QStringLiteral("X")).Por(893, QStringLiteral("31022024"))
        .Por(916, QStringLiteral("A1")).Por(919, QStringLiteral("12,3")).Por(1071, QStringLiteral("?"));
    // A rejection carries the field's name at 6, a three-character reason code at 36 and the text
    // at 39. The code 7a3 reads as 73.
    TLinha r(393);
    r.Por(1, QStringLiteral("2")).Por(2, QStringLiteral("0003")).Por(6, QStringLiteral("c02_receita")).Por(36, QStringLiteral("7a3"))
        .Por(39, QStringLiteral("Receita não permitida"));
    const auto lido = TOtr_GnreGerador::RetornoProcessamentoLoteGnre(
        GuiaBase(), Resposta(402, {cab.Texto(), g1.Texto(), g2.Texto(), r.Texto()}));
    EXPECT_EQ(lido->situacaoProcess.codigo, 402);
    EXPECT_EQ(lido->ambiente, 2);
    EXPECT_EQ(lido->numeroRecibo, QStringLiteral("1234567890"));
    EXPECT_EQ(lido->ProtocoloLote, QStringLiteral("9876543210"));
    ASSERT_EQ(lido->resultadoProcessado.size(), 2);
    const TGNREResultadoProcessado &a = lido->resultadoProcessado.at(0);
    EXPECT_EQ(a.UFFavorecida, QStringLiteral("MG"));
    EXPECT_EQ(a.EmitenteTipoDoc, 2);
    EXPECT_EQ(a.EmitenteDocumento, QStringLiteral("11222333000181"));
    EXPECT_EQ(a.Produto, QStringLiteral("Materiais"));
    // Blank fields take the guide's values.
    EXPECT_EQ(a.NumDocOrigem, QStringLiteral("1520"));
    EXPECT_EQ(a.DestinatarioDocumento, QStringLiteral("11222333000181"));
    EXPECT_EQ(a.Convenio, QStringLiteral("CONV 1"));
    EXPECT_EQ(a.ValorPrincipal, Currency(123.45));
    EXPECT_EQ(a.DataVencimento, QDateToDateTime(QDate(2024, 6, 10)));
    EXPECT_EQ(a.DataLimitePagto, 0.0) << "a day of 00 is no date";
    EXPECT_EQ(a.Parcela, 1);
    EXPECT_EQ(a.QtdVias, 3);
    EXPECT_TRUE(a.GeradaContingencia);
    const TGNREResultadoProcessado &b = lido->resultadoProcessado.at(1);
    EXPECT_EQ(b.EmitenteTipoDoc, -1);
    EXPECT_EQ(b.DataVencimento, 0.0);
    EXPECT_EQ(b.Parcela, 0);
    EXPECT_EQ(b.ValorPrincipal, Currency());
    EXPECT_EQ(b.QtdVias, 0);
    EXPECT_EQ(b.Produto, QStringLiteral("89"));
    ASSERT_EQ(lido->resultadoProcessadoErro.size(), 1);
    EXPECT_EQ(lido->resultadoProcessadoErro.at(0).CodigoMotivoRej, 73) << "the digits alone";
    EXPECT_EQ(lido->resultadoProcessadoErro.at(0).NomeCampo, QStringLiteral("c02_receita"));
}

TEST(GnreGerador, EmProcessamentoOuVersao2NaoLeLinhas)
{
    TLinha g1(1098);
    g1.Por(1, QStringLiteral("1")).Por(2, QStringLiteral("0001"));
    // The same line is sent with 401 and then with 402, so the status code, and in the second call
    // the version 2.00 element, is what keeps it from being read.
    const auto a = TOtr_GnreGerador::RetornoProcessamentoLoteGnre(GuiaBase(), Resposta(401, {g1.Texto()}));
    EXPECT_EQ(a->situacaoProcess.codigo, 401);
    EXPECT_TRUE(a->resultadoProcessado.isEmpty());
    const auto b = TOtr_GnreGerador::RetornoProcessamentoLoteGnre(GuiaBase(), Resposta(402, {g1.Texto()}, true));
    EXPECT_TRUE(b->resultadoProcessado.isEmpty());
    // The inner tag is never closed, so this is not well-formed XML, and the parse failure has to
    // surface as a validation error.
    EXPECT_THROW(TOtr_GnreGerador::RetornoProcessamentoLoteGnre(GuiaBase(), QStringLiteral("<a><b></a>")),
                 TExceptionValidacao);
}
