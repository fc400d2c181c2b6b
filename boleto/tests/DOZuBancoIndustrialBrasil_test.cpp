// Banco Industrial do Brasil: digit, barcode and printed fields, the reason texts, the CNAB 400
// remittance with guarantor and invoice records, and the return.
#include <gtest/gtest.h>

#include "CnabBancoTeste.h"
#include "boleto/bancos/DOZuBancoIndustrialBrasil.h"

namespace {

using namespace CnabArquivoTeste;
using namespace CnabBancoTeste;

// One joined string lets a single EXPECT_EQ pin the items, their order and their number. An empty
// list gives an empty string.
QString Lista(const TStringList &AItens)
{
    QStringList l;
    for (int i = 0; i < AItens.Count(); ++i)
        l << AItens.Strings(i);
    return l.join(u'|');
}

std::unique_ptr<TDOZuBoleto> BoletoIndustrial()
{
    auto b = Boleto(cobBancoIndustrialBrasil, c400);
    b->Cedente().SetOperacao(QStringLiteral("7654321"));
    b->Cedente().SetCodigoCedente(QStringLiteral("IND99"));
    return b;
}

// Worked out by hand, módulo 10 with weights 2, 1 from the right over 1234 110 0000000123: 6 + 2
// + 2, the portfolio's 1·1 + 1·2, then 4·1 + 3·2 + 2·1 + 1·2: 27, digit 3.
TEST(BancoIndustrialBrasil, DigitoCodigoDeBarrasECampos)
{
    auto b = BoletoIndustrial();
    TDOZuTitulo &t = Titulo(*b, QStringLiteral("123"), QStringLiteral("110"));
    EXPECT_EQ(b->Banco().BancoClass().CalcularDigitoVerificador(t), QStringLiteral("3"));
    EXPECT_EQ(b->Banco().MontarCampoNossoNumero(t), QStringLiteral("12345/110/0000000123-3"));
    EXPECT_EQ(b->Banco().MontarCampoCodigoCedente(t), QStringLiteral("12345/IND99"));
    // mid(19) drops bank, currency, check digit, due factor and amount (3 + 1 + 1 + 4 + 10) and
    // leaves the free field. Its 25 digits are agency 4, portfolio 3, operation 7, number 10 and
    // digit 1.
    EXPECT_EQ(b->Banco().MontarCodigoBarras(t).mid(19), QStringLiteral("1234" "110" "7654321" "0000000123" "3"));
    EXPECT_EQ(b->Banco().BancoClass().GetLocalPagamento(), QStringLiteral("Pagavel em qualquer banco até o vencimento."));
    struct TCaso {
        const char *Carteira, *Codigo;
    } const kCasos[] = {{"D", "110"}, {"4", "110"}, {"6", "121"}, {"109", "109"}};
    // The loop reuses t, so it leaves the title on the last row's portfolio, 109. The refusal
    // checked after it depends on that: a new last row with a valid portfolio would make that
    // expectation fail.
    for (const TCaso &k : kCasos) {
        t.SetCarteira(QString::fromLatin1(k.Carteira));
        EXPECT_EQ(TDOZuBancoIndustrialBrasil::DefineCarteiraCodigoBarras(t).toStdString(), k.Codigo) << k.Carteira;
    }
    EXPECT_EQ(Mensagem([&] { b->Banco().MontarCampoNossoNumero(t); }), QStringLiteral("Carteira Inválida.\r\nUtilize \"121 ou 110\""));
}

TEST(BancoIndustrialBrasil, TabelasDeOcorrenciasEMotivos)
{
    auto b = BoletoIndustrial();
    TDOZuBancoClass &k = b->Banco().BancoClass();
    EXPECT_EQ(k.CodOcorrenciaToTipo(19), toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente);
    EXPECT_EQ(k.CodOcorrenciaToTipo(7), toTipoOcorrenciaNenhum);
    EXPECT_EQ(k.TipoOcorrenciaToDescricao(toRetornoRegistroRecusado), QStringLiteral("03\u2013Entrada Rejeitada"));
    EXPECT_EQ(k.TipoOcorrenciaToDescricao(toRetornoProtestado), QStringLiteral("Outras ocorrências"));
    // The same reason code gives different texts under different occurrences, as the AY rows show,
    // so type and code are looked up together. A one-digit 5 is padded to 05, and a paid title has
    // no reason text: the result is empty.
    struct TCaso {
        TDOZuTipoOcorrencia Tipo;
        const char *Codigo, *Texto;
    } const kCasos[] = {
        {toRetornoBaixaRejeitada, "5", "05 - Solicitação de baixa para título já baixado ou liquidado"},
        {toRetornoInstrucaoRejeitada, "AY", "AY - Título deve estar em aberto e vencido para acatar protesto"},
        {toRetornoRegistroRecusado, "AY", "AY - Título em Aberto e Vencido para acatar protestol"},
        {toRetornoRegistroRecusado, "23", "25 - CNPJ ou CPF do sacado inválido (aceito com restrições)"},
        {toRetornoRegistroRecusado, "7", "07 - Outros motivos"},
        {toRetornoLiquidado, "05", ""},
    };
    for (const TCaso &c : kCasos)
        EXPECT_EQ(k.CodMotivoRejeicaoToDescricao(c.Tipo, QString::fromLatin1(c.Codigo)).toStdString(), c.Texto) << c.Codigo;
}

// t1 carries what adds records or changes fields: a cheque, a fixed-value fine, a guarantor and
// four invoices. t2 has a percentage fine and neither guarantor nor invoices, so its detail shows
// the plain form of the same columns. Trecho takes 1-based positions with both ends included.
TEST(BancoIndustrialBrasil400, Remessa)
{
    auto b = BoletoIndustrial();
    TDOZuTitulo &t1 = Titulo(*b, QStringLiteral("123"), QStringLiteral("110"));
    t1.SetEspecieDoc(QStringLiteral("CHQ"));
    t1.SetMultaValorFixo(true);
    t1.SetPercentualMulta(2);
    t1.SetDiasDeProtesto(120);
    t1.SetDataDocumento(0);
    TDOZuSacadoAvalista &a = t1.Sacado().SacadoAvalista();
    a.SetPessoa(pFisica);
    a.SetNomeAvalista(QStringLiteral("Joao Avalista"));
    a.SetCNPJCPF(QStringLiteral("123.456.789-09"));
    // Four invoices are one more than a record holds. An invoice takes 80 columns, the first from
    // column 2, so three fit before column 242 and the fourth opens a second record.
    for (int i = 0; i < 4; ++i) {
        auto lNota = std::make_unique<TDOZuDadosNFe>();
        lNota->SetNumNFe(QString::number(100 + i));
        lNota->SetValorNFe(Currency(10 + i));
        lNota->SetEmissaoNFe(EncodeDate(2025, 12, 1 + i));
        lNota->SetChaveNFe(QString(43, u'3') + QString::number(i));
        t1.ListaDadosNFe().Add(std::move(lNota));
    }
    TDOZuTitulo &t2 = Titulo(*b, QStringLiteral("2"), QStringLiteral("121"));
    t2.SetPercentualMulta(2);
    const QStringList l = Remessa(*b, 400);
    ASSERT_EQ(l.size(), 7) << "header, detail, guarantor, two invoice records, detail, trailer";
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(Trecho(l[i], 395, 400), QString::number(i + 1).rightJustified(6, u'0'));
    EXPECT_EQ(Trecho(l[0], 1, 100).toStdString(), (QStringLiteral("01REMESSA01COBRANCA       ") + QStringLiteral("IND99").leftJustified(20) +
                                                   QStringLiteral("EMPRESA TESTE LTDA").leftJustified(30) + QStringLiteral("604") +
                                                   QStringLiteral("BCO INDUSTRIAL").leftJustified(15) + QStringLiteral("251225")).toStdString());
    const QString &d = l[1];
    // The CPF loses its punctuation and is filled with zeros to 14 digits. The fine of 2 becomes
    // an amount behind flag 1: 150.75 × 2% = 3.015, rounded to 3.02 and written in cents as 302.
    // Portfolio 110 goes as code 4 before the occurrence 01.
    EXPECT_EQ(Trecho(d, 1, 110).toStdString(),
              (QStringLiteral("103" "00012345678909") + QStringLiteral("IND99").leftJustified(20) + QStringLiteral("SEU-123").leftJustified(25) +
               QStringLiteral("0000000123" "3") + QString(16, u' ') + QStringLiteral("1" "0000000000302" "01") + QString(2, u' ') +
               QStringLiteral("4" "01")).toStdString()) << "the guarantor's inscription; 150.75 × 2 rounded";
    EXPECT_EQ(Trecho(d, 143, 160), QStringLiteral("00000" "03" "N" "000000" "00" "00")) << "no document date: zeros";
    EXPECT_EQ(Trecho(d, 352, 394), QStringLiteral("JOAO AVALISTA").rightJustified(30) + QString(10, u' ') + QStringLiteral("12" "0"));
    EXPECT_EQ(Trecho(l[2], 1, 137), QStringLiteral("5") + QString(120, u' ') + QStringLiteral("03" "00012345678909"));
    // Slots two and three of the second invoice record, columns 82 to 161 and 162 to 241. An
    // unused slot holds 15 blanks and then 65 zeros, not 80 blanks.
    EXPECT_EQ(Trecho(l[4], 82, 241), QString(15, u' ') + QString(65, u'0') + QString(15, u' ') + QString(65, u'0'));
    const QString &e = l[5];
    EXPECT_EQ(Trecho(e, 2, 3), QStringLiteral("02"));
    // Here the fine stays a percentage: flag 2 and 2.0000 with four decimals, 20000. Portfolio 121
    // goes as code 6.
    EXPECT_EQ(Trecho(e, 90, 110), QStringLiteral("2" "0000000020000" "01" "  " "6" "01"));
    EXPECT_EQ(Trecho(e, 157, 158), QStringLiteral("10")) << "no protest days";
}

// The header's company name differs from the one the boleto starts with, so a test can tell
// whether the reader took it over.
QStringList Retorno(const QStringList &ADetalhes)
{
    QStringList l;
    l << TLinha(400).Por(1, "02RETORNO").Por(47, "OUTRA EMPRESA").Por(77, "604").Por(95, "261225").Texto();
    l << ADetalhes << TLinha(400).Por(1, "9").Texto();
    return l;
}

// Columns are 1-based and amounts are in cents. No two amounts are equal, so a field read from the
// wrong column shows up instead of passing by chance. AMotivos is a run of two-character codes
// from column 378, where 00 means no reason.
QString Detalhe(const char *AOcorrencia, const char *AMotivos = "000000")
{
    return TLinha(400).Por(1, "102" "11222333000181").Por(18, "IND99").Por(38, "SEU-1").Por(63, "0000000123").Por(83, "110")
        .Por(108, "3").Por(109, AOcorrencia).Por(111, "121225").Por(117, "DOC-1").Por(147, "100126").Por(153, "0000000015075")
        .Por(174, "03").Por(176, "0000000000250").Por(215, "0000000000440").Por(228, "0000000000330")
        .Por(241, "0000000000220").Por(254, "0000000015185").Por(267, "0000000000110").Por(378, AMotivos).Por(386, "150126");
}

TEST(BancoIndustrialBrasil400, Retorno)
{
    auto b = BoletoIndustrial();
    // The type 5 line between the details must not become a title, which the count of two checks.
    // The second detail carries reason 23 under occurrence 06, a payment, and its reason list
    // still has to stay empty.
    LerRetorno(*b, Retorno({Detalhe("03", "23AY00"), TLinha(400).Por(1, "5").Texto(), Detalhe("06", "230000")}));
    EXPECT_EQ(b->DataArquivo(), EncodeDate(2025, 12, 26));
    EXPECT_EQ(b->Cedente().TipoInscricao(), pJuridica);
    ASSERT_EQ(b->ListadeBoletos().Count(), 2);
    const TDOZuTitulo &t = *b->ListadeBoletos().GetObject(0);
    EXPECT_EQ(t.OcorrenciaOriginal().Tipo(), toRetornoRegistroRecusado);
    EXPECT_EQ(Lista(t.MotivoRejeicaoComando()), QStringLiteral("23|AY"));
    EXPECT_EQ(Lista(t.DescricaoMotivoRejeicaoComando()),
              QStringLiteral("25 - CNPJ ou CPF do sacado inválido (aceito com restrições)|AY - Título em Aberto e Vencido para acatar protestol"));
    EXPECT_EQ(t.EspecieDoc(), QStringLiteral("CH")) << "CHQ goes as 03 and reads back CH";
    EXPECT_EQ(t.CaracTitulo(), tcCaucionada);
    EXPECT_EQ(t.NossoNumero(), QStringLiteral("0000000123"));
    EXPECT_EQ(t.Carteira(), QStringLiteral("110"));
    EXPECT_EQ(t.DataOcorrencia(), EncodeDate(2025, 12, 12));
    EXPECT_EQ(t.Vencimento(), EncodeDate(2026, 1, 10));
    EXPECT_EQ(t.DataCredito(), EncodeDate(2026, 1, 15));
    EXPECT_EQ(t.ValorDocumento(), Currency(15075) / 100);
    EXPECT_EQ(t.ValorRecebido(), Currency(15185) / 100);
    EXPECT_EQ(t.ValorDespesaCobranca(), Currency(250) / 100);
    EXPECT_EQ(b->ListadeBoletos().GetObject(1)->MotivoRejeicaoComando().Count(), 0);

    auto c = BoletoIndustrial();
    c->Cedente().SetCodigoCedente(QStringLiteral("OUTRO"));
    // By default the file must belong to the configured cedente, and the message quotes the file's
    // code as the full 20-column field, blanks included. With SetLeCedenteRetorno(true) the same
    // detail is accepted, and code and name are taken from the file.
    EXPECT_EQ(Mensagem([&] { LerRetorno(*c, Retorno({Detalhe("06")})); }).toStdString(),
              ("O Código de cedente do arquivo " + QStringLiteral("IND99").leftJustified(20).toStdString() +
               " não é o mesmo do componente OUTRO."));
    c->SetLeCedenteRetorno(true);
    LerRetorno(*c, Retorno({Detalhe("06")}));
    EXPECT_EQ(c->Cedente().CodigoCedente(), QStringLiteral("IND99"));
    EXPECT_EQ(c->Cedente().Nome(), QStringLiteral("OUTRA EMPRESA"));
    TStringList lLinhas;
    QStringList lOutro = Retorno({Detalhe("06")});
    // The string index is 0-based, so 76 is column 77, where Retorno put 604. The rest of the file
    // is unchanged, which leaves the bank number as the cause of the refusal.
    lOutro[0].replace(76, 3, QStringLiteral("341"));
    for (const QString &s : lOutro)
        lLinhas.Add(s);
    EXPECT_EQ(Mensagem([&] { b->Banco().BancoClass().LerRetorno400(lLinhas); }).toStdString(),
              "retorno.retnão é um arquivo de retorno do BCO INDUSTRIAL");
}

}  // namespace
