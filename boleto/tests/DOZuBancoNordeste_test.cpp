// Banco do Nordeste: numbers, operation types and barcode, the CNAB 400 remittance and the return
// with its error columns, and the code tables.
#include <gtest/gtest.h>

#include "TBancoComponenteTeste.h"
#include "boleto/bancos/DOZuBancoNordeste.h"

namespace {

using namespace BancoComponenteTeste;

// Starts from the shared component of the test helpers and sets only the agency and account. The
// return tests depend on these values too: Header400 repeats them, and a file whose account
// differs from the component's is refused.
std::unique_ptr<TDOZuBoleto> BoletoNordeste()
{
    auto b = Boleto(cobBancoDoNordeste);
    TDOZuCedente &c = b->Cedente();
    c.SetAgencia(QStringLiteral("1234"));
    c.SetAgenciaDigito(QStringLiteral("0"));
    c.SetConta(QStringLiteral("12345"));
    c.SetContaDigito(QStringLiteral("6"));
    return b;
}

// Weights 2 to 8 from the right: 0012345 sums 50, r 6, digit 5. The barcode's digit and the
// line's digits worked out by FEBRABAN's rules.
TEST(BancoNordeste, NumerosECodigoDeBarras)
{
    auto b = BoletoNordeste();
    // Portfolio and number are given short, and the title fills them to two and seven digits.
    TDOZuTitulo &t = Titulo(*b, QStringLiteral("1"), QStringLiteral("12345"));
    EXPECT_EQ(t.Carteira(), QStringLiteral("01"));
    EXPECT_EQ(t.NossoNumero(), QStringLiteral("0012345"));
    EXPECT_EQ(b->Banco().MontarCampoNossoNumero(t), QStringLiteral("0012345-5"));
    const QString lBarras = b->Banco().MontarCodigoBarras(t);
    // After the 19 leading positions come agency 1234, account 0012345 with digit 6, number
    // 0012345 with digit 5, operation type 21 and three zeros. Type 21 stands for portfolio 01.
    EXPECT_EQ(lBarras, QStringLiteral("00492132200000150751234001234560012345521000"));
    // The free positions are split 5, 10 and 10, each group with a digit added: 12340 closes the
    // first field, 0123456001 makes the second and 2345521000 the third. The barcode's own digit 2
    // and the due factor with the value come last.
    EXPECT_EQ(b->Banco().MontarLinhaDigitavel(lBarras, &t), QStringLiteral("00491.23409 01234.560017 23455.210007 2 13220000015075"));
    EXPECT_EQ(b->Banco().MontarCampoCodigoCedente(t), QStringLiteral("1234 / 0012345-6"));
    // Portfolio 03 has no operation type of its own, so 03 itself goes into the barcode, and the
    // overall digit changes from 2 to 4.
    t.SetCarteira(QStringLiteral("3"));
    EXPECT_EQ(b->Banco().MontarCodigoBarras(t), QStringLiteral("00494132200000150751234001234560012345503000"));
    EXPECT_EQ(b->Banco().MontarCampoCarteira(t), QStringLiteral("03"));
    // With a number of all zeros the weighted sum is 0 and so is the remainder. Eleven minus 0
    // would give two digits, so the result has to be 0.
    t.SetNossoNumero(QStringLiteral("0"));
    EXPECT_EQ(b->Banco().CalcularDigitoVerificador(t), QStringLiteral("0"));
    // A missing account digit becomes 0 in the barcode, whose width is fixed, but stays empty
    // after the hyphen in the printed field. Index 30 is the place after 19 leading positions,
    // four of agency and seven of account.
    b->Cedente().SetContaDigito(QString());
    EXPECT_EQ(b->Banco().MontarCodigoBarras(t).mid(30, 1), QStringLiteral("0"));
    EXPECT_EQ(b->Banco().MontarCampoCodigoCedente(t), QStringLiteral("1234 / 0012345-"));
}

TEST(BancoNordeste, TiposDeOperacao)
{
    // Portfolios that are not in the table are returned unchanged, as 03 shows, and the comparison
    // is case-sensitive: "I" becomes 51 while "i" stays "i".
    struct TCaso {
        const char *Carteira, *Tipo;
    } const kCasos[] = {{"01", "21"}, {"04", "21"}, {"02", "41"}, {"05", "41"}, {"06", "31"}, {"I", "51"}, {"03", "03"}, {"i", "i"}};
    for (const TCaso &k : kCasos)
        EXPECT_EQ(TDOZuBancoNordeste::CarteiraToTipoOperacao(QString::fromLatin1(k.Carteira)).toStdString(), k.Tipo);
}

// --- CNAB 400 remittance

TEST(BancoNordeste400, CamposDoDetalhe)
{
    struct TCaso {
        const char *Nome;
        std::function<void(TDOZuBoleto &, TDOZuTitulo &)> Preparar;
        int De, Ate;
        const char *Esperado;
    } const kCasos[] = {
        {"carteira_simples_cliente", [](TDOZuBoleto &, TDOZuTitulo &) {}, 108, 110, "401"},
        {"carteira_simples_banco", [](TDOZuBoleto &b, TDOZuTitulo &) { b.Cedente().SetResponEmissao(tbBancoEmite); }, 108,
         108, "1"},
        {"carteira_vinculada", [](TDOZuBoleto &b, TDOZuTitulo &) { b.Cedente().SetCaracTitulo(tcVinculada); }, 108, 108, "5"},
        {"carteira_caucionada",
         [](TDOZuBoleto &b, TDOZuTitulo &) {
             b.Cedente().SetCaracTitulo(tcCaucionada);
             b.Cedente().SetResponEmissao(tbBancoEmite);
         },
         108, 108, "I"},
        {"numero_de_controle", [](TDOZuBoleto &, TDOZuTitulo &t) { t.OcorrenciaOriginal().SetTipo(toRemessaAlterarNumeroControle); },
         109, 110, "08"},
        {"especie_aparada", [](TDOZuBoleto &, TDOZuTitulo &t) { t.SetEspecieDoc(QStringLiteral(" DM ")); }, 148, 150, "01N"},
        {"especie_de_fora", [](TDOZuBoleto &, TDOZuTitulo &t) { t.SetEspecieDoc(QStringLiteral("ME")); }, 148, 149, "ME"},
        {"instrucao_um", [](TDOZuBoleto &, TDOZuTitulo &t) { t.SetInstrucao1(QStringLiteral("6")); }, 157, 160, "0600"},
        {"sem_instrucoes", [](TDOZuBoleto &, TDOZuTitulo &) {}, 157, 160, "0000"},
        {"sem_protesto", [](TDOZuBoleto &, TDOZuTitulo &) {}, 392, 394, "990"},
        {"protesto", [](TDOZuBoleto &, TDOZuTitulo &t) { t.SetDiasDeProtesto(5); }, 392, 393, "05"},
        {"multa_fixa",
         [](TDOZuBoleto &, TDOZuTitulo &t) {
             // With the fixed-value flag on, the 5 is an amount, and the record wants a
             // percentage: 5 over 100.00 gives 05.
             t.SetValorDocumento(Currency(100));
             t.SetMultaValorFixo(true);
             t.SetPercentualMulta(5);
         },
         32, 33, "05"},
        {"multa_fixa_sem_valor",
         [](TDOZuBoleto &, TDOZuTitulo &t) {
             // A title without value leaves nothing to divide by, so the percentage must come out
             // as 00.
             t.SetValorDocumento(Currency());
             t.SetMultaValorFixo(true);
             t.SetPercentualMulta(5);
         },
         32, 33, "00"},
        {"multa_truncada", [](TDOZuBoleto &, TDOZuTitulo &t) { t.SetPercentualMulta(2.5); }, 32, 33, "02"},
        {"sem_data_de_desconto", [](TDOZuBoleto &, TDOZuTitulo &) {}, 174, 179, "000000"},
        {"mensagem", [](TDOZuBoleto &, TDOZuTitulo &t) { t.Mensagem().SetText(QStringLiteral("um\r\ndois\r\ntres")); }, 352,
         356, "UM   "},
        {"agencia_e_conta_numeros", [](TDOZuBoleto &, TDOZuTitulo &) {}, 1, 37, "1                1234000012345602    "},
    };
    for (const TCaso &k : kCasos) {
        SCOPED_TRACE(k.Nome);
        auto b = BoletoNordeste();
        TDOZuTitulo &t = Titulo(*b, QStringLiteral("1"), QStringLiteral("12345"));
        // The default penalty is set before the case runs, so that a case can replace it. It is
        // also the 02 expected at positions 32 and 33 of the agency and account case. The field
        // has no decimals: 2.5 is cut to 02.
        t.SetPercentualMulta(2);
        k.Preparar(*b, t);
        // Index 1 is the detail, after the header. The file is generated anew for each case from
        // its own component, so no case sees another's changes.
        EXPECT_EQ(Trecho(Remessa(*b, 400)[1], k.De, k.Ate).toStdString(), k.Esperado);
    }
}

TEST(BancoNordeste400, HeaderSequenciaETrailer)
{
    auto b = BoletoNordeste();
    Titulo(*b, QStringLiteral("1"), QStringLiteral("12345")).Sacado().SetNomeSacado(QStringLiteral("joão"));
    const QStringList l = Remessa(*b, 400, 55);
    ASSERT_EQ(l.size(), 3);
    // From position 27 the header carries agency 1234, two zeros, account 0012345 and its digit 6,
    // followed by six blanks.
    EXPECT_EQ(Trecho(l[0], 1, 100),
              QStringLiteral("01REMESSA01COBRANCA       12340000123456      EMPRESA TESTE LTDA            004B. DO NORDESTE "
                             "251225"));
    EXPECT_EQ(Trecho(l[0], 101, 400), QString(294, u' ') + QStringLiteral("000001"));
    EXPECT_EQ(Trecho(l[1], 63, 70), QStringLiteral("00123455"));
    // Upper case reaches only the unaccented letters: the ã is expected in lower case.
    EXPECT_EQ(Trecho(l[1], 235, 238), QStringLiteral("JOãO"));
    EXPECT_EQ(Trecho(l[1], 395, 400), QStringLiteral("000002"));
    EXPECT_EQ(Trecho(l[2], 395, 400), QStringLiteral("000003"));
    // Compares the whole file with a stored one, so a change to the data set here or in
    // BoletoNordeste needs the stored file updated as well.
    ConferirReferencia(QStringLiteral("004-nordeste-cnab400.rem"), Bytes(*b, 55));
}

TEST(BancoNordeste400, TituloSemNossoNumeroRecusado)
{
    auto b = BoletoNordeste();
    // The title is created directly because the shared helper would give it a number. The refusal
    // must name positions 63 to 69, where the number without its digit is written.
    TDOZuTitulo &t = *b->CriarTituloNaLista();
    t.SetVencimento(EncodeDate(2026, 1, 10));
    const QString lMensagem = Mensagem([&] { Bytes(*b); });
    EXPECT_TRUE(lMensagem.contains(QStringLiteral("posições 63 a 69"))) << lMensagem.toStdString();
}

// --- return

QString Header400()
{
    // Agency and account at 27 have to match BoletoNordeste. The dates are day, month and
    // two-digit year: 95 is read as the file's date, 109 as its number, 42, and 120 as the credit
    // date.
    return TLinha(400)
        .Por(1, "02RETORNO01COBRANCA")
        .Por(27, "12340000123456")
        .Por(47, "EMPRESA TESTE LTDA")
        .Por(77, "004B. DO NORDESTE")
        .Por(95, "261225")
        .Por(109, "00042")
        .Por(120, "271225");
}

// Makes a detail record with the given occurrence and a "1" in each listed error column. ACredito
// goes to position 296, which is both the start of the credit date and an error column; this
// overlap is what the return test examines.
QString Detalhe400(const char *AOcorrencia, std::initializer_list<int> AColunas, const char *ACredito = "281225")
{
    TLinha l(400);
    l.Por(1, "102").Por(4, "11222333000181").Por(38, "SEU-D1").Por(63, "0012345").Por(108, "I").Por(109, AOcorrencia);
    l.Por(111, "261225D1").Por(147, "1001260000000015075").Por(254, "0000000015075").Por(296, ACredito);
    // The marks are written last, so a mark at 296 replaces the first character of the credit
    // date.
    for (const int c : AColunas)
        l.Por(c, "1");
    return l;
}

TEST(BancoNordesteRetorno400, TitulosColunasDeErroECedente)
{
    auto b = BoletoNordeste();
    // Three records: a confirmed entry with three error marks and a blank credit date, a
    // liquidation dated 181225, and an occurrence 05 without errors.
    LerRetorno(*b, {Header400(), Detalhe400("02", {280, 296, 356}, "      "), Detalhe400("06", {296}, "181225"),
                    Detalhe400("05", {}, "000000"), TLinha(400).Por(1, "9")});
    ASSERT_EQ(b->ListadeBoletos().Count(), 3);
    EXPECT_EQ(b->NumeroArquivo(), 42);
    EXPECT_EQ(b->DataArquivo(), EncodeDate(2025, 12, 26));
    EXPECT_EQ(b->DataCreditoLanc(), EncodeDate(2025, 12, 27));
    const TDOZuTitulo &t = *b->ListadeBoletos().GetObject(0);
    // An error's number is its column less 279: 280 gives 01, 296 gives 17 and 356 gives 77. Each
    // description is a line of its own, in column order, and the list of reason codes stays empty.
    EXPECT_EQ(t.DescricaoMotivoRejeicaoComando().Text(),
              QStringLiteral("01-Falta valor do IOC.\r\n17-Falta Valor do Título.\r\n77-Dias vencidos superior ao prazo de "
                             "devolução.\r\n"));
    EXPECT_EQ(t.MotivoRejeicaoComando().Count(), 0);
    EXPECT_EQ(t.Carteira(), QStringLiteral("I"));
    EXPECT_EQ(t.NossoNumero(), QStringLiteral("0012345"));
    EXPECT_EQ(t.DataCredito(), TDateTime(0)) << "only a liquidation has a credit date";
    // The date 181225 begins with a 1 in column 296, which in the first record means error 17. For
    // a liquidation the same position must be read as a date only.
    const TDOZuTitulo &x = *b->ListadeBoletos().GetObject(1);
    EXPECT_EQ(x.OcorrenciaOriginal().Tipo(), toRetornoLiquidado);
    EXPECT_EQ(x.DescricaoMotivoRejeicaoComando().Count(), 0) << "a liquidation's credit date is no error";
    EXPECT_EQ(x.DataCredito(), EncodeDate(2025, 12, 18));
    EXPECT_EQ(b->ListadeBoletos().GetObject(2)->OcorrenciaOriginal().Tipo(), toRetornoOutrasOcorrencias);
    EXPECT_EQ(b->Cedente().TipoInscricao(), pJuridica);
    EXPECT_EQ(b->Cedente().AgenciaDigito(), QStringLiteral("0"));

    // A file without details leaves the list empty, so titles from the earlier reading do not
    // survive. The references t and x belong to that reading and have to be checked before this
    // point.
    LerRetorno(*b, {Header400(), TLinha(400).Por(1, "9")});
    EXPECT_EQ(b->ListadeBoletos().Count(), 0);
    // The header still carries account 12345, so the reading must fail. Only the presence of a
    // message is checked, not its words: "(nada)" is the text for no exception.
    b->Cedente().SetConta(QStringLiteral("99"));
    EXPECT_NE(Mensagem([&] { LerRetorno(*b, {Header400(), Detalhe400("02", {}), TLinha(400).Por(1, "9")}); }),
              QStringLiteral("(nada)"));
}

// A person's CPF fills the fourteen positions with three zeros: it is read as a CPF.
TEST(BancoNordesteRetorno400, CedentePessoaFisicaComCPF)
{
    auto b = BoletoNordeste();
    b->Cedente().SetCNPJCPF(QStringLiteral("123.456.789-09"));
    QString lDetalhe = Detalhe400("02", {});
    // Replaces the first seventeen characters: record type 1, inscription type 01 in place of 02,
    // and the CPF filled to fourteen digits.
    lDetalhe.replace(0, 17, QStringLiteral("10100012345678909"));
    LerRetorno(*b, {Header400(), lDetalhe, TLinha(400).Por(1, "9")});
    EXPECT_EQ(b->Cedente().TipoInscricao(), pFisica);
    EXPECT_EQ(b->ListadeBoletos().Count(), 1);
}

// The remittance's own fields read back from a return filled with them.
TEST(BancoNordesteRetorno400, IdaEVolta)
{
    auto b = BoletoNordeste();
    Titulo(*b, QStringLiteral("2"), QStringLiteral("777"));
    const QString lRemessa = Remessa(*b, 400)[1];
    QString lDetalhe = Detalhe400("02", {});
    // These fields sit at the same positions in both records. The pairs count from 1 and replace
    // counts from 0, hence the lDe - 1; each piece has the length of what it replaces, so the line
    // stays 400 long.
    for (const auto &[lDe, lAte] : {std::pair{38, 69}, {108, 108}})
        lDetalhe.replace(lDe - 1, lAte - lDe + 1, Trecho(lRemessa, lDe, lAte));
    // The return has the six digits of the occurrence date at 111, so the document number moves to
    // 117. Due date and value move together from 121 to 147.
    lDetalhe.replace(116, 10, Trecho(lRemessa, 111, 120));
    lDetalhe.replace(146, 19, Trecho(lRemessa, 121, 139));
    // A second component does the reading, so every value compared below comes from the file and
    // not from the title that produced it.
    auto r = BoletoNordeste();
    LerRetorno(*r, {Header400(), lDetalhe, TLinha(400).Por(1, "9")});
    const TDOZuTitulo &t = *r->ListadeBoletos().GetObject(0);
    const TDOZuTitulo &e = *b->ListadeBoletos().GetObject(0);
    // Fields of fixed width come back with their filling blanks, so they are trimmed before
    // comparing.
    EXPECT_EQ(t.SeuNumero().trimmed(), e.SeuNumero());
    EXPECT_EQ(t.NossoNumero(), e.NossoNumero());
    EXPECT_EQ(t.NumeroDocumento().trimmed(), e.NumeroDocumento());
    EXPECT_EQ(t.Vencimento(), e.Vencimento());
    EXPECT_EQ(t.ValorDocumento(), e.ValorDocumento());
    // The portfolio does not survive the trip: the title had 2, but the record holds the code 4,
    // which is read back as 04.
    EXPECT_EQ(t.Carteira(), QStringLiteral("04")) << "the portfolio code of a simple title the assignor issues";
}

TEST(BancoNordeste, CodigosEColunas)
{
    auto b = BoletoNordeste();
    TDOZuBanco &f = b->Banco();
    EXPECT_EQ(f.CodOcorrenciaToTipo(51), toRetornoRegistroRecusado);
    // Code 5 has no type of its own and falls to "other occurrences", as code 31 does on the
    // remittance side.
    EXPECT_EQ(f.CodOcorrenciaToTipo(5), toRetornoOutrasOcorrencias);
    EXPECT_EQ(f.TipoOcorrenciaToCod(toRetornoRegistroRecusado), QStringLiteral("51"));
    EXPECT_EQ(f.TipoOcorrenciaToDescricao(toRetornoAlteracaoUsoCedente), QStringLiteral("04-Alteraçao"));
    EXPECT_EQ(f.TipoOcorrenciaToDescricao(toRetornoBaixadoViaArquivo), QStringLiteral("02-Entrada Confirmada"));
    EXPECT_EQ(f.CodOcorrenciaToTipoRemessa(31), toRemessaOutrasOcorrencias);
    EXPECT_EQ(f.CodMotivoRejeicaoToDescricao(toRetornoBaixaRejeitada, 77),
              QStringLiteral("70-Transferencia para desconto nao permitido para a carteira"));
    // The argument is the column in the record, not the error number: 282 less 279 gives 03, 325
    // gives 46. Column 357, just past the last one, gives an empty string.
    EXPECT_EQ(TDOZuBancoNordeste::MotivoRejeicaoColuna(282), QStringLiteral("03-Código do serviço inválido"));
    EXPECT_EQ(TDOZuBancoNordeste::MotivoRejeicaoColuna(325), QStringLiteral("46-Proibido Taxa – Multa p/ Correspondente."));
    EXPECT_EQ(TDOZuBancoNordeste::MotivoRejeicaoColuna(284), QStringLiteral("05 - Outros Motivos"));
    EXPECT_EQ(TDOZuBancoNordeste::MotivoRejeicaoColuna(357), QString());
    // The bank's sequence stands at 1 while no file has been generated.
    EXPECT_EQ(static_cast<const TDOZuBancoNordeste &>(f.BancoClass()).Sequencia(), 1);
}

}  // namespace
