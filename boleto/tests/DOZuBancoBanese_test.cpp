// Banese: the nosso-número digit and the ASBACE key, the code tables, the CNAB 240 remittance
// under the title ordinal and its return with segments T, U and W, and the CNAB 400 both ways.
#include <gtest/gtest.h>

#include "CnabBancoTeste.h"
#include "TBancoComponenteTeste.h"
#include "boleto/bancos/DOZuBancoBanese.h"
#include "boleto/cnab/AuxiliaresCnab.h"

namespace {

using namespace CnabArquivoTeste;
using namespace CnabBancoTeste;

// Builds a fresh boleto for either layout. Agency 12 and account 3456 with digit 7 form the start
// of the ASBACE key, 12 and 000034567, so changing them invalidates the keys and barcodes worked
// out below.
std::unique_ptr<TDOZuBoleto> BoletoBanese(TDOZuLayoutRemessa ALayout = c240)
{
    auto b = Boleto(cobBanese, ALayout);
    b->Cedente().SetAgencia(QStringLiteral("12"));
    b->Cedente().SetAgenciaDigito(QString());
    b->Cedente().SetConta(QStringLiteral("3456"));
    b->Cedente().SetContaDigito(QStringLiteral("7"));
    b->Cedente().SetConvenio(QStringLiteral("998877"));
    return b;
}

// Gives access to the methods that only the concrete class has, such as CalcularCampoASBACE. The
// cast is unchecked: the boleto must have been created with cobBanese.
TDOZuBancoBanese &Banese(TDOZuBoleto &b) { return static_cast<TDOZuBancoBanese &>(b.Banco().BancoClass()); }

// Joins a list with bars so that one comparison covers its count, order and contents. An empty
// list gives an empty string.
QString Lista(const TStringList &AItens)
{
    QStringList l;
    for (int i = 0; i < AItens.Count(); ++i)
        l << AItens.Strings(i);
    return l.join(u'|');
}

// Worked out by hand. Digit: módulo 11, weights 2 to 9, over "012" and the number's last eight:
// 01200000001 sums 2 + 4 + 3 = 9, digit 2; the field is 000000012. Key base 12 000034567
// 000000012 047: módulo 10 gives 1, módulo 11 over the 24 digits 6. Number 5 (digit 5, field
// 000000055) gives a first digit 9 whose second remainder is 1: it wraps to 0, and the second is 6.
TEST(BancoBanese, DigitoChaveASBACEECodigoDeBarras)
{
    struct TCaso {
        const char *Numero, *Digito, *Campo, *Chave;
    } const kCasos[] = {
        {"1", "2", "000000012", "1200003456700000001204716"},
        {"5", "5", "000000055", "1200003456700000005504706"},
    };
    // For number 5 the digit's sum is 10 + 4 + 3 = 17, remainder 6, so 11 - 6 = 5. This case
    // covers the wrap of the key's first digit, which number 1 does not reach.
    for (const TCaso &k : kCasos) {
        SCOPED_TRACE(k.Numero);
        auto b = BoletoBanese();
        TDOZuTitulo &t = Titulo(*b, QString::fromLatin1(k.Numero));
        EXPECT_EQ(b->Banco().BancoClass().CalcularDigitoVerificador(t).toStdString(), k.Digito);
        EXPECT_EQ(b->Banco().MontarCampoNossoNumero(t).toStdString(), k.Campo);
        EXPECT_EQ(Banese(*b).CalcularCampoASBACE(t).toStdString(), k.Chave);
    }
    auto b = BoletoBanese();
    // The key is shown in groups of four with six blanks between them, so an empty key leaves just
    // those six blanks.
    EXPECT_EQ(Banese(*b).ASBACE(), QString(6, u' ')) << "no barcode built yet";
    TDOZuTitulo &t = Titulo(*b, QStringLiteral("1"));
    // Reads as bank 047, currency 9, check digit 8, due factor 1322, amount 0000015075 and the
    // 25-digit key. The factor is 1000 on 22 February 2025 plus the 322 days to 10 January 2026.
    EXPECT_EQ(b->Banco().MontarCodigoBarras(t), QStringLiteral("04798132200000150751200003456700000001204716"));
    EXPECT_EQ(Banese(*b).ASBACE(), QStringLiteral("1200 0034 5670 0000 0012 0471 6"));
    // The agency is left at two digits, and the account is joined to its digit and filled to nine,
    // the same pieces that open the key.
    EXPECT_EQ(b->Banco().MontarCampoCodigoCedente(t), QStringLiteral("12/000034567"));
    // Neither check digit of agency or account is asked for.
    EXPECT_EQ(Mensagem([&] { b->Banco().BancoClass().EhObrigatorioAgenciaDV(); b->Banco().BancoClass().EhObrigatorioContaDV(); }),
              QStringLiteral("(nada)"));
    // An agency of another width would give another base: refused, and the last key stays.
    b->Cedente().SetAgencia(QStringLiteral("A12"));
    // Checks that the message names ASBACE and leaves the rest of its wording free.
    EXPECT_TRUE(Mensagem([&] { b->Banco().MontarCodigoBarras(t); }).contains(QStringLiteral("ASBACE")));
    EXPECT_EQ(Banese(*b).ASBACE(), QStringLiteral("1200 0034 5670 0000 0012 0471 6"));
}

TEST(BancoBanese, TabelasDeOcorrenciasEMotivos)
{
    auto b = BoletoBanese(c240);
    TDOZuBanco &f = b->Banco();
    EXPECT_EQ(f.CodOcorrenciaToTipo(29), toRetornoOcorrenciasDoSacado);
    EXPECT_EQ(f.TipoOcorrenciaToCod(toRetornoOcorrenciasDoSacado), QStringLiteral("29"));
    EXPECT_EQ(f.TipoOcorrenciaToDescricao(toRetornoDesagendamentoDebitoAutomatico),
              QStringLiteral("35-Confirmação do Cancelamento do Débito Automático Agendado"));
    // The table is chosen by the layout at the time of the call, so the same bank object now
    // answers differently. Code 29 is no longer known and reads as another occurrence, and its
    // former type is written as 02.
    b->SetLayoutRemessa(c400);
    EXPECT_EQ(f.CodOcorrenciaToTipo(29), toRetornoOutrasOcorrencias);
    EXPECT_EQ(f.TipoOcorrenciaToCod(toRetornoOcorrenciasDoSacado), QStringLiteral("02"));
    EXPECT_EQ(f.CodOcorrenciaToTipo(6), toRetornoLiquidado);
    EXPECT_EQ(f.TipoOcorrenciaToDescricao(toRetornoOutrasOcorrencias), QStringLiteral("02-Entrada Confirmada"));
    // Reasons are grouped by occurrence type here too: 8 is an invalid number under a refusal and
    // "08 - Outros Motivos" under a write-off. Some types give that numbered fallback for a code
    // without text, but a confirmed registration gives an empty string.
    struct TMotivo {
        TDOZuTipoOcorrencia Tipo;
        int Codigo;
        const char *Texto;
    } const kMotivos[] = {
        {toRetornoBaixado, 8, "08 - Outros Motivos"},
        {toRetornoBaixado, 13, "DECURSO PRAZO BANCO"},
        {toRetornoLiquidado, 99, "99 - Outros Motivos"},
        {toRetornoRegistroConfirmado, 1, ""},
        {toRetornoRegistroRecusado, 8, "NOSSO NUMERO INVALIDO"},
        {toRetornoEntradaRejeitadaCarne, 48, "CEP INVALIDO"},
        {toRetornoRegistroRecusado, 2, "CODIGO DO REGISTRO DETALHE INVALIDO"},
        {toRetornoRegistroRecusado, 69, "69 - Outros Motivos"},
        {toRetornoTarifaOcorrencias, 20, "TARIFA EMISSÃO BOLETO EMITIDO PELO BANCO"},
    };
    for (const TMotivo &m : kMotivos)
        EXPECT_EQ(f.CodMotivoRejeicaoToDescricao(m.Tipo, m.Codigo).toStdString(), m.Texto) << m.Codigo;
    EXPECT_EQ(TDOZuBancoBanese::CodigoLiquidacao_Descricao(2), QStringLiteral("Casa Lotérica"));
    // Codes 1 and 9 have no text and give an empty string, without the numbered fallback that the
    // reasons use.
    EXPECT_EQ(TDOZuBancoBanese::CodigoLiquidacao_Descricao(1), QString());
    EXPECT_EQ(TDOZuBancoBanese::CodigoLiquidacao_Descricao(9), QString());
}

// --- CNAB 240

TEST(BancoBanese240, DoisTitulosNumeradosComoEscritos)
{
    auto b = BoletoBanese();
    // The two amounts differ, 100.00 and 50.25, so the 150.25 in the lot trailer can only be their
    // sum and not one title counted twice.
    Titulo(*b, QStringLiteral("1")).SetValorDocumento(Currency(100));
    Titulo(*b, QStringLiteral("2")).SetValorDocumento(Currency(5025) / 100);
    const QStringList l = Remessa(*b, 240);
    // Three segments for each title plus two headers and two trailers make ten. The R is written
    // although neither title has a fine or a message.
    ASSERT_EQ(l.size(), 10);
    // The empty agency digit is written as 0, and the agreement number is filled on the left with
    // zeros to 20 columns.
    EXPECT_EQ(Trecho(l[0], 1, 72), QStringLiteral("04700000") + QString(9, u' ') + QStringLiteral("211222333000181") +
                                       QStringLiteral("998877").rightJustified(20, u'0') + QStringLiteral("00012" "0" "000000003456" "7 "));
    EXPECT_EQ(Trecho(l[0], 73, 240), QStringLiteral("Empresa Teste Ltda").leftJustified(30) + QStringLiteral("BANESE").leftJustified(30) +
                                         QString(10, u' ') + QStringLiteral("1" "25122025" "102030" "000003" "101" "00000") +
                                         QString(20, u' ') + QStringLiteral("REMESSA-PRODUCAO").rightJustified(20) + QString(29, u' '));
    // The company name is aligned to the right in the lot header but to the left in the file
    // header above. The CNPJ also takes 15 digits here, which moves the following fields by one
    // column.
    EXPECT_EQ(Trecho(l[1], 1, 103), QStringLiteral("04700011R01  060 2011222333000181") + QStringLiteral("998877").rightJustified(20, u'0') +
                                        QStringLiteral("00012" "0" "000000003456" "7 ") + QStringLiteral("Empresa Teste Ltda").rightJustified(30));
    EXPECT_EQ(Trecho(l[1], 184, 207), QStringLiteral("00000003" "25122025" "00000000"));
    // Segments numbered as written, as FEBRABAN's frame has them (not three under one number).
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Trecho(l[2 + i], 1, 17), QStringLiteral("0470001300") + QString::number(1 + i).rightJustified(3, u'0') +
                                               QLatin1Char("PQR"[i % 3]) + QStringLiteral(" 01")) << i;
    const QString &p = l[2];
    // Position 38 takes the number without its check digit, filled with zeros on the left.
    EXPECT_EQ(Trecho(p, 18, 62), QStringLiteral("00012" "0" "000000003456" "7 ") + QStringLiteral("0000001").rightJustified(20, u'0') +
                                     QStringLiteral("11122"));
    EXPECT_EQ(Trecho(p, 63, 118), QStringLiteral("D1").leftJustified(15) + QStringLiteral("10012026" "000000000010000" "00000 " "02" "N" "20122025" "3"));
    // With no protest or write-off date, the protest part is 3 and 00, and the write-off part is 1
    // with the default of 60 days.
    EXPECT_EQ(Trecho(p, 196, 240), QStringLiteral("SEU-1").rightJustified(25, u'0') + QStringLiteral("3" "00" "1" "060" "09") +
                                       QString(10, u'0') + u'1');
    EXPECT_EQ(Trecho(l[3], 18, 73), QStringLiteral("1" "000012345678909") + QStringLiteral("Maria da Silva").rightJustified(40));
    // The address is street and number followed by one blank, and that blank is kept when the
    // field is aligned to the right, so the text ends one column before the field does.
    EXPECT_EQ(Trecho(l[3], 74, 153), QStringLiteral("Rua A 10 ").rightJustified(40) + QStringLiteral("Centro").rightJustified(15) +
                                         QStringLiteral("01310100") + QStringLiteral("Sao Paulo").rightJustified(15) + QStringLiteral("SP"));
    // The R of a title without a fine carries code 0 and zeros for date and amount.
    EXPECT_EQ(Trecho(l[4], 66, 89), QStringLiteral("0") + QString(23, u'0'));
    // Six segments, the lot header and trailer: 8; two titles of 150.25; ten in the file.
    EXPECT_EQ(Trecho(l[8], 1, 46), QStringLiteral("04700015") + QString(9, u' ') + QStringLiteral("000008" "000002") +
                                       QStringLiteral("15025").rightJustified(17, u'0'));
    EXPECT_EQ(Trecho(l[9], 1, 35), QStringLiteral("04799999") + QString(9, u' ') + QStringLiteral("000001" "000010" "000000"));
    // Joining the problems into one text makes a failure print each of them and not just a count.
    EXPECT_EQ(ProblemasEstruturaCnab240(l).join(u'\n').toStdString(), "");
    // A second file from the same bank object numbers its titles from 1 again.
    const QStringList lDeNovo = Remessa(*b, 240);
    EXPECT_EQ(lDeNovo, l);
    // The test-environment flag swaps the text at 192-211 from REMESSA-PRODUCAO to REMESSA-TESTE,
    // still aligned to the right.
    b->SetHomologacao(true);
    EXPECT_EQ(Trecho(Remessa(*b, 240)[0], 192, 211), QStringLiteral("REMESSA-TESTE").rightJustified(20));
}

// Each case changes one title through Preparar, writes the file and compares a single slice. The
// cases fix the defaults: interest without a code goes as code 1, a missing SeuNumero is replaced
// by the document number D1, and a species is matched in any letter case, with 99 for an unknown
// one.
TEST(BancoBanese240, CamposDerivadosDoTitulo)
{
    struct TCaso {
        const char *Nome;
        std::function<void(TDOZuTitulo &)> Preparar;
        // Segmento is an offset within the title's three lines, 0 for P, 1 for Q and 2 for R. De
        // and Ate are 1-based columns, both included.
        int Segmento, De, Ate;
        // In the slices for 221-227, "1052060" is protest code 1 after 05 days and write-off code
        // 2 after 060, while "3001010" is no protest and write-off code 1 after 010. So a protest
        // date also changes the write-off code.
        const char *Esperado;
    } const kCasos[] = {
        {"mora_sem_codigo", [](TDOZuTitulo &t) { t.SetValorMoraJuros(1.5); t.SetDataMoraJuros(EncodeDate(2026, 1, 11)); },
         0, 118, 141, "1" "11012026" "000000000000150"},
        {"mora_codigo_2", [](TDOZuTitulo &t) { t.SetCodigoMora(QStringLiteral("2")); }, 0, 118, 141,
         "2" "00000000" "000000000000000"},
        {"desconto_sem_data", [](TDOZuTitulo &t) { t.SetValorDesconto(Currency(10)); }, 0, 142, 165,
         "1" "00000000" "000000000001000"},
        {"sem_seu_numero", [](TDOZuTitulo &t) { t.SetSeuNumero(QString()); }, 0, 196, 220, "00000000000000000000000D1"},
        {"protesto_e_sem_baixa", [](TDOZuTitulo &t) { t.SetDataProtesto(t.Vencimento() + 5); }, 0, 221, 227, "1052060"},
        {"baixa_10_dias", [](TDOZuTitulo &t) { t.SetDataBaixa(t.Vencimento() + 10); }, 0, 221, 227, "3001010"},
        {"especie_minuscula", [](TDOZuTitulo &t) { t.SetEspecieDoc(QStringLiteral("dm")); }, 0, 107, 108, "02"},
        {"especie_cpr", [](TDOZuTitulo &t) { t.SetEspecieDoc(QStringLiteral("CPR")); }, 0, 107, 108, "25"},
        {"especie_outra", [](TDOZuTitulo &t) { t.SetEspecieDoc(QStringLiteral("XX")); }, 0, 107, 108, "99"},
        {"multa_sem_data", [](TDOZuTitulo &t) { t.SetPercentualMulta(2); }, 2, 66, 89, "2" "11012026" "000000000000200"},
        {"multa_valor_fixo", [](TDOZuTitulo &t) { t.SetPercentualMulta(2); t.SetMultaValorFixo(true);
             // A given fine date is written as it stands; without one, as in the case before, the
             // day after the due date is used, 11 January for a due date of the 10th. The fixed
             // amount turns code 2 into 1.
             t.SetDataMulta(EncodeDate(2026, 1, 15)); }, 2, 66, 74, "1" "15012026"},
        {"avalista", [](TDOZuTitulo &t) {
             // A company gives type 2, its 14 digits are filled with one zero on the left, and the
             // name is aligned to the right in 40 columns.
             t.Sacado().SacadoAvalista().SetPessoa(pJuridica);
             t.Sacado().SacadoAvalista().SetNomeAvalista(QStringLiteral("Avalista SA"));
             t.Sacado().SacadoAvalista().SetCNPJCPF(QStringLiteral("11444777000161")); }, 1, 154, 209,
         "2" "011444777000161" "                             Avalista SA"},
    };
    for (const TCaso &k : kCasos) {
        SCOPED_TRACE(k.Nome);
        auto b = BoletoBanese();
        k.Preparar(Titulo(*b, QStringLiteral("1")));
        // One title means one set of P, Q and R, starting at index 2 after the two headers.
        const QStringList l = Remessa(*b, 240);
        EXPECT_EQ(Trecho(l[2 + k.Segmento], k.De, k.Ate).toStdString(), k.Esperado);
    }
}

// Frames the details as a return file. The 345677 at 59 is the code that the reading tests give
// the beneficiary. The lot header brings the file date at 192 and the credit date at 200.
QStringList Retorno240(std::initializer_list<QString> ADetalhes)
{
    QStringList l;
    l << TLinha(240).Por(1, "04700000").Por(18, "2").Por(19, "11222333000181").Por(53, "00012").Por(59, "345677")
             .Por(73, "EMPRESA DO ARQUIVO").Por(143, "2").Por(158, "000042").Texto()
      << TLinha(240).Por(1, "04700011").Por(18, "2").Por(19, "011222333000181").Por(192, "26122025").Por(200, "27122025").Texto();
    for (const QString &d : ADetalhes)
        l << d;
    l << TLinha(240).Por(1, "04700015").Texto() << TLinha(240).Por(1, "04799999").Texto();
    return l;
}

// Returns the line object instead of its text, so a caller can write over more columns, as the
// test with a blank paying bank does at 97. Portfolio and number are at 40 and 42, the tariff of
// 2.50 at 199 and the reason at 214.
TLinha SegmentoT(const char *ACodigo, const char *ANumero, const char *ASeuNumero, const char *AMotivo = "  ")
{
    return TLinha(240).Por(1, "0470001300001T ").Por(16, ACodigo).Por(40, "01").Por(42, ANumero).Por(59, "DOC00000001")
        .Por(74, "10012026").Por(82, "000000000015075").Por(97, "000").Por(100, "01234").Por(106, ASeuNumero)
        .Por(149, "PAGADOR DO ARQUIVO").Por(199, "000000000000250").Por(214, AMotivo).Por(216, "02");
}

TEST(BancoBanese240, RetornoSegmentosTUW)
{
    auto b = BoletoBanese();
    // Matches the 345677 that Retorno240 writes in the file header.
    b->Cedente().SetCodigoCedente(QStringLiteral("345677"));
    // The order is the point: U and W carry no title number and apply to the last T read. The
    // first U comes before any T, so its date of 1 January must not reach a title. The W adds its
    // reason, at 29, to the second title.
    const QStringList l = Retorno240({
        TLinha(240).Por(1, "0470001300001U 06").Por(138, "01012026").Texto(),  // before any T: nobody's
        SegmentoT("06", "000000012", "0000000000000000000000000", "02"),
        TLinha(240).Por(1, "0470001300002U 06").Por(18, "000000000000150").Por(78, "000000000015075")
            .Por(138, "15012026").Por(146, "16012026").Texto(),
        SegmentoT("03", "000000023", "SEU-2", "08"),
        TLinha(240).Por(1, "0470001300004W 03").Por(29, "48").Texto(),
    });
    LerRetorno(*b, l);
    EXPECT_EQ(b->NumeroArquivo(), 42);
    EXPECT_EQ(b->DataArquivo(), EncodeDate(2025, 12, 26));
    EXPECT_EQ(b->DataCreditoLanc(), EncodeDate(2025, 12, 27));
    ASSERT_EQ(b->ListadeBoletos().Count(), 2);
    const TDOZuTitulo &t = *b->ListadeBoletos().GetObject(0);
    EXPECT_EQ(t.OcorrenciaOriginal().Tipo(), toRetornoLiquidado);
    EXPECT_EQ(t.NossoNumero(), QStringLiteral("000000012"));
    EXPECT_EQ(t.SeuNumero(), t.NossoNumero()) << "an all-zero SeuNumero takes the number";
    // The document number also takes the title's number here, and not the DOC00000001 written at
    // 59.
    EXPECT_EQ(t.NumeroDocumento(), t.NossoNumero());
    EXPECT_EQ(t.CodigoLiquidacao(), QStringLiteral("02"));
    EXPECT_EQ(t.CodigoLiquidacaoDescricao(), QStringLiteral("Casa Lotérica"));
    EXPECT_EQ(t.Liquidacao().FormaPagto(), QStringLiteral("Cheque"));
    EXPECT_EQ(t.Liquidacao().Banco(), 104) << "000 reads as Caixa";
    EXPECT_EQ(t.Vencimento(), EncodeDate(2026, 1, 10));
    EXPECT_EQ(t.ValorDocumento(), Currency(15075) / 100);
    EXPECT_EQ(t.ValorDespesaCobranca(), Currency(250) / 100);
    EXPECT_DOUBLE_EQ(t.ValorMoraJuros(), 1.5);
    EXPECT_EQ(t.DataOcorrencia(), EncodeDate(2026, 1, 15)) << "the U before the first T touched nothing";
    EXPECT_EQ(t.DataCredito(), EncodeDate(2026, 1, 16));
    // The 02 at 214 of a settled title does not land in the rejection reasons, although the same
    // column feeds them for the refused title below.
    EXPECT_EQ(Lista(t.MotivoRejeicaoComando()), QString());
    const TDOZuTitulo &r = *b->ListadeBoletos().GetObject(1);
    EXPECT_EQ(r.OcorrenciaOriginal().Tipo(), toRetornoRegistroRecusado);
    EXPECT_EQ(r.SeuNumero(), QStringLiteral("SEU-2"));
    // The 8 comes from column 214 of the T and the 48 from the W, in reading order. They are kept
    // without a leading zero, unlike in the 400 layout.
    EXPECT_EQ(Lista(r.MotivoRejeicaoComando()), QStringLiteral("8|48"));
    EXPECT_EQ(Lista(r.DescricaoMotivoRejeicaoComando()), QStringLiteral("NOSSO NUMERO INVALIDO|CEP INVALIDO"));
    EXPECT_EQ(r.Liquidacao().Banco(), 104);

    // Blanks where the paying bank goes read as none (-1); another bank's file is refused.
    auto c = BoletoBanese();
    c->Cedente().SetCodigoCedente(QStringLiteral("345677"));
    LerRetorno(*c, Retorno240({SegmentoT("06", "1", "X").Por(97, "   ")}));
    EXPECT_EQ(c->ListadeBoletos().GetObject(0)->Liquidacao().Banco(), -1);
    QStringList lOutro = Retorno240({});
    // Replaces the bank code in the file header alone; that is enough for the refusal.
    lOutro[0].replace(0, 3, QStringLiteral("041"));
    EXPECT_EQ(Mensagem([&] { LerRetorno(*c, lOutro); }), QStringLiteral("Arquivo de retorno de banco diferente do Cedente"));
    // A file of another beneficiary is refused with the base check's text.
    c->Cedente().SetCNPJCPF(QStringLiteral("11.444.777/0001-61"));
    EXPECT_EQ(Mensagem([&] { LerRetorno(*c, Retorno240({SegmentoT("06", "1", "X")})); }),
              QStringLiteral("CNPJ\\CPF: 11222333000181 do arquivo não corresponde aos dados do Cedente!"));
    // This boleto held one title from its first reading. After the refused one the list is empty,
    // so old titles do not remain to be taken for new ones.
    EXPECT_EQ(c->ListadeBoletos().Count(), 0);
}

// --- CNAB 400

TEST(BancoBanese400, RemessaDeDoisTitulos)
{
    auto b = BoletoBanese(c400);
    // A person as beneficiary exercises the CPF path: type 01 and the 11 digits without
    // punctuation.
    b->Cedente().SetTipoInscricao(pFisica);
    b->Cedente().SetCNPJCPF(QStringLiteral("123.456.789-09"));
    TDOZuTitulo &t1 = Titulo(*b, QStringLiteral("1"));
    // Five days after the due date give the instruction pair "P6" and "05" at 157-160.
    t1.SetDataProtesto(t1.Vencimento() + 5);
    t1.Mensagem().SetText(QStringLiteral("pagar em dia"));
    TDOZuTitulo &t2 = Titulo(*b, QStringLiteral("2"));
    t2.SetInstrucao1(QStringLiteral("3"));
    t2.SetDataDesconto(EncodeDate(1999, 12, 31));
    t2.SetPercentualMulta(2);
    const QStringList l = Remessa(*b, 400);
    ASSERT_EQ(l.size(), 4);
    // The sequence at 395-400 counts each record, header and trailer included, from 1 to 4.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Trecho(l[i], 395, 400), QString::number(i + 1).rightJustified(6, u'0'));
    // Texts are turned to upper case, and the account goes in 11 digits without its check digit 7.
    // The date has a two-digit year.
    EXPECT_EQ(Trecho(l[0], 1, 100), QStringLiteral("01REMESSA01COBRANCA       00000003456") + QString(9, u' ') +
                                        QStringLiteral("EMPRESA TESTE LTDA").leftJustified(30) + QStringLiteral("047BANESE  ") +
                                        QString(7, u' ') + QStringLiteral("251225"));
    const QString &d = l[1];
    // The beneficiary's CPF is filled with zeros on the right to 14 digits, while the payer's at
    // 221-234 is filled on the left.
    EXPECT_EQ(Trecho(d, 1, 37), QStringLiteral("101" "12345678909000" "00000003456") + QString(9, u' '));
    // The stored number's first eight characters and the digit of its last eight, then a zero.
    EXPECT_EQ(Trecho(d, 63, 82), QStringLiteral("0000000020" "0" "000000000"));
    EXPECT_EQ(Trecho(d, 108, 160), QStringLiteral("1" "01") + QStringLiteral("D1").leftJustified(10) +
                                       QStringLiteral("100126" "000" "0000015075" "047" "0050101" "N" "201225" "P605"));
    EXPECT_EQ(Trecho(d, 161, 179), QStringLiteral("9" "000000000000" "000000"));
    EXPECT_EQ(Trecho(d, 219, 234), QStringLiteral("01" "00012345678909"));
    // The CEP typed with its hyphen goes as its eight digits, not cut to "01310-10".
    EXPECT_EQ(Trecho(d, 275, 394), QStringLiteral("RUA A10").leftJustified(40) + QStringLiteral("CENTRO").leftJustified(12) +
                                       QStringLiteral("01310100SAO PAULO      SP") + QStringLiteral("PAGAR EM DIA").leftJustified(40) +
                                       QStringLiteral("000"));
    // Code 1 and 000000200 stand for the 2 percent fine, with two implied decimals.
    EXPECT_EQ(Trecho(l[2], 73, 82), QStringLiteral("1" "000000200"));
    EXPECT_EQ(Trecho(l[2], 157, 160), QStringLiteral("0300")) << "Instrucao1 3, Instrucao2 empty";
    EXPECT_EQ(Trecho(l[2], 174, 179), QStringLiteral("000000")) << "a discount date before 2000";
    // The trailer is the record type and blanks up to the sequence number, with no totals.
    EXPECT_EQ(Trecho(l[3], 1, 394), QStringLiteral("9") + QString(393, u' '));
}

TEST(BancoBanese400, RetornoComMotivosEEspecies)
{
    // Builds a detail with what the three cases share; the occurrence code, the species and the
    // reasons vary. The eight columns at 378 hold four two-digit reasons, and the 05 at 83 is the
    // settlement code.
    const auto Detalhe = [](const char *ACodigo, const char *AEspecie, const char *AMotivos) {
        return TLinha(400).Por(1, "1").Por(38, "SEU-1").Por(63, "00000001").Por(83, "05").Por(108, "1").Por(109, ACodigo)
            .Por(111, "150126").Por(117, "D1").Por(147, "100126").Por(156, "0000015075").Por(174, AEspecie)
            .Por(254, "0000000015075").Por(378, AMotivos);
    };
    // The header has bank and account but no CNPJ; that stands in the first detail alone, at 4.
    // The beneficiary check therefore depends on that detail, and the later ones may leave it
    // blank. The same lines serve the refusals further down.
    const QStringList l = {
        TLinha(400).Por(1, "02RETORNO").Por(27, "00000003456").Por(47, "EMPRESA DO ARQUIVO").Por(77, "047").Por(95, "261225").Texto(),
        Detalhe("03", "01", "08      ").Por(2, "02").Por(4, "11222333000181").Texto(),
        Detalhe("06", "07", "        ").Texto(),
        Detalhe("02", "  ", "00000000").Texto(),
        TLinha(400).Por(1, "9").Texto(),
    };
    auto b = BoletoBanese(c400);
    LerRetorno(*b, l);
    EXPECT_EQ(b->DataArquivo(), EncodeDate(2025, 12, 26));
    EXPECT_EQ(b->Cedente().Nome(), QStringLiteral("EMPRESA DO ARQUIVO")) << "the name comes from the file in any case";
    ASSERT_EQ(b->ListadeBoletos().Count(), 3);
    const TDOZuTitulo &r = *b->ListadeBoletos().GetObject(0);
    EXPECT_EQ(r.OcorrenciaOriginal().Tipo(), toRetornoRegistroRecusado);
    // Four reasons are stored whatever the columns hold, with their leading zeros. Only 08 gets a
    // description, so the two lists differ in length and cannot be paired by index.
    EXPECT_EQ(Lista(r.MotivoRejeicaoComando()), QStringLiteral("08|00|00|00"));
    EXPECT_EQ(Lista(r.DescricaoMotivoRejeicaoComando()), QStringLiteral("NOSSO NUMERO INVALIDO"));
    EXPECT_EQ(r.EspecieDoc(), QStringLiteral("DM"));
    // The credit and write-off dates both take the occurrence date at 111, 15 January, even for
    // this refused title.
    EXPECT_EQ(r.DataCredito(), EncodeDate(2026, 1, 15));
    EXPECT_EQ(r.DataBaixa(), EncodeDate(2026, 1, 15));
    EXPECT_EQ(r.CodigoLiquidacao(), QStringLiteral("05"));
    EXPECT_EQ(r.ValorRecebido(), Currency(15075) / 100);
    const TDOZuTitulo &l2 = *b->ListadeBoletos().GetObject(1);
    EXPECT_EQ(Lista(l2.MotivoRejeicaoComando()), QStringLiteral("00|00|00|00")) << "blank reasons read as 00";
    EXPECT_EQ(l2.DescricaoMotivoRejeicaoComando().Count(), 0);
    EXPECT_EQ(l2.EspecieDoc(), QStringLiteral("DV"));
    // A blank species reads as 99, where 01 gives DM and 07 gives DV.
    EXPECT_EQ(b->ListadeBoletos().GetObject(2)->EspecieDoc(), QStringLiteral("99"));

    // Each case makes the file and the boleto disagree on one point. A null Mensagem marks the
    // bank case, which alters the file; the other two alter the beneficiary.
    struct TRecusa {
        const char *Nome;
        std::function<void(TDOZuBoleto &)> Preparar;
        const char *Mensagem;
    } const kRecusas[] = {
        {"outro_banco", [](TDOZuBoleto &) {}, nullptr},
        {"outro_cnpj", [](TDOZuBoleto &b) { b.Cedente().SetCNPJCPF(QStringLiteral("11.444.777/0001-61")); },
         "CNPJ\\CPF do arquivo inválido"},
        {"outra_conta", [](TDOZuBoleto &b) { b.Cedente().SetConta(QStringLiteral("9999")); }, "Agencia\\Conta do arquivo inválido"},
    };
    for (const TRecusa &k : kRecusas) {
        SCOPED_TRACE(k.Nome);
        auto c = BoletoBanese(c400);
        k.Preparar(*c);
        // Works on a copy, because the unchanged lines are read again by the other cases and after
        // the loop. Index 76 below is column 77, the bank code.
        QStringList lArquivo = l;
        if (!k.Mensagem)
            lArquivo[0].replace(76, 3, QStringLiteral("041"));
        EXPECT_EQ(Mensagem([&] { LerRetorno(*c, lArquivo); }),
                  k.Mensagem ? QString::fromUtf8(k.Mensagem) : QStringLiteral("Arquivo de retorno de banco diferente do Cedente"));
        // The refusal must leave no titles behind, not even those read before the mismatch was
        // found.
        EXPECT_EQ(c->ListadeBoletos().Count(), 0);
    }
    // Reading the beneficiary from the file accepts another one.
    auto d = BoletoBanese(c400);
    // This is the CNPJ that the loop above saw refused. With SetLeCedenteRetorno on, the same file
    // is accepted and its CNPJ replaces this one.
    d->Cedente().SetCNPJCPF(QStringLiteral("11.444.777/0001-61"));
    d->SetLeCedenteRetorno(true);
    LerRetorno(*d, l);
    EXPECT_EQ(d->ListadeBoletos().Count(), 3);
    // Compares letters and digits only, so the result does not depend on whether the CNPJ is
    // stored with punctuation.
    EXPECT_EQ(UtilBancos::LetrasEDigitos(d->Cedente().CNPJCPF()), QStringLiteral("11222333000181"));
}

}  // namespace
