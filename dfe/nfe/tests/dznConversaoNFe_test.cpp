/*
 * Checks the conversions between NF-e enums and their layout codes against tables written out by
 * hand. Two kinds of converter are covered: pair readers, which report an unknown code through a
 * bool and fall back to the first entry, and indexed readers, which raise an exception. Each table
 * row hides its enum type behind functions that work on int, so one parameterized test body serves
 * many enums. Event codes have their own table, because they are read here but written by a shared
 * function. The closing tests pin ordinals and the model prefixes.
 */
#include "dznConversaoNFe.h"
#include "EDOZuDFeException.h"
#include "dznConversao.h"
#include <gtest/gtest.h>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

// Every pair table is checked against the layout's table both ways; rows list the entries in
// table order, so "last entry wins" in either direction is what the rows themselves say.

namespace {

// One row of a table: an enum ordinal kept as int, and its code. An empty code is a code like the
// others, which a reader must accept, and does not mark a row without one.
struct Entrada {
    int Valor;
    const char *Codigo;
};

// A converter pair with its enum type erased, so that tables of different enums fit in one array
// and go through the same tests. Entradas must not be empty, since its first row also gives the
// value expected for an unknown code.
struct TabelaPar {
    const char *Nome;
    // Null in the event table, which therefore stays out of the parameterized suite that calls
    // this function.
    std::function<QString(int)> ParaCodigo;
    // Sets the bool to tell a known code from an unknown one. The returned value alone cannot
    // tell, because the fallback is itself a valid member.
    std::function<int(bool &, const QString &)> DeCodigo;
    std::vector<Entrada> Entradas;  // in table order
    // The writing test walks the ordinals from 0 to Membros - 1, so the enum has to be contiguous
    // from zero. The event table gives 0, as it has no writer to walk.
    int Membros;                    // declared members; those without an entry write ""
};

// Builds a row from two typed function pointers. E is deduced from both of them, so pairing the
// writer of one enum with the reader of another does not compile.
template <typename E>
TabelaPar Par(const char *ANome, QString (*AParaCodigo)(E), E (*ADeCodigo)(bool &, const QString &),
              std::vector<Entrada> AEntradas, int AMembros)
{
    // The lambdas capture the pointers by value and cast between int and E, so nothing in the row
    // refers back to the parameters of this call.
    return {ANome,
            [AParaCodigo](int v) { return AParaCodigo(static_cast<E>(v)); },
            [ADeCodigo](bool &ok, const QString &s) { return static_cast<int>(ADeCodigo(ok, s)); },
            std::move(AEntradas), AMembros};
}

// It lies beyond the ordinals of the tables below, the longest of which has 28 members. A row {NI,
// ""} means that reading an empty text succeeds and gives 255. Tables without that row must still
// write an empty text for 255.
constexpr int NI = 255;  // "not given"

// Row order carries meaning here: the first row is the fallback for unknown codes, and among
// repeated values or codes the last row wins. In CRT, crtRegimeNormal has both "" and "3", so it
// is written as "3" while either text reads back to it. In Servico, three values share
// "RecepcaoEvento", which reads back as LayNFeEventoAN, the last of them. Servico also declares 20
// members for 17 rows, so three members must be written as an empty text. Sorting or merging rows
// would change what the tests expect.
const TabelaPar kTabelas[] = {
    Par("ModeloDF", ModeloDFToStr, StrToModeloDF, {{moNFe, "55"}, {moNFCe, "65"}}, 2),
    Par("FinalidadeNFe", FinalidadeNFeToStr, StrToFinalidadeNFe,
        {{fnNormal, "1"}, {fnComplementar, "2"}, {fnAjuste, "3"}, {fnDevolucao, "4"},
         {fnCredito, "5"}, {fnDebito, "6"}}, 6),
    Par("DestinoOperacao", DestinoOperacaoToStr, StrToDestinoOperacao,
        {{doInterna, "1"}, {doInterestadual, "2"}, {doExterior, "3"}}, 3),
    Par("ConsumidorFinal", ConsumidorFinalToStr, StrToConsumidorFinal,
        {{cfNao, "0"}, {cfConsumidorFinal, "1"}}, 2),
    Par("PresencaComprador", PresencaCompradorToStr, StrToPresencaComprador,
        {{pcNao, "0"}, {pcPresencial, "1"}, {pcInternet, "2"}, {pcTeleatendimento, "3"},
         {pcEntregaDomicilio, "4"}, {pcPresencialForaEstabelecimento, "5"}, {pcOutros, "9"}}, 7),
    Par("IndIntermed", IndIntermedToStr, StrToIndIntermed,
        {{iiSemOperacao, ""}, {iiOperacaoSemIntermediador, "0"}, {iiOperacaoComIntermediador, "1"}}, 3),
    Par("ECFModRef", ECFModRefToStr, StrToECFModRef,
        {{ECFModRefVazio, ""}, {ECFModRef2B, "2B"}, {ECFModRef2C, "2C"}, {ECFModRef2D, "2D"}}, 4),
    Par("CRT", CRTToStr, StrToCRT,
        {{crtRegimeNormal, ""}, {crtSimplesNacional, "1"}, {crtSimplesExcessoReceita, "2"},
         {crtRegimeNormal, "3"}, {crtMEI, "4"}}, 4),
    Par("IndicadorTotal", IndicadorTotalToStr, StrToIndicadorTotal,
        {{itNaoSomaTotalNFe, "0"}, {itSomaTotalNFe, "1"}}, 2),
    Par("IndEscala", IndEscalaToStr, StrToIndEscala,
        {{ieRelevante, "S"}, {ieNaoRelevante, "N"}, {ieNenhum, ""}}, 3),
    Par("TipoViaTransp", TipoViaTranspToStr, StrToTipoViaTransp,
        {{tvMaritima, "1"}, {tvFluvial, "2"}, {tvLacustre, "3"}, {tvAerea, "4"}, {tvPostal, "5"},
         {tvFerroviaria, "6"}, {tvRodoviaria, "7"}, {tvConduto, "8"}, {tvMeiosProprios, "9"},
         {tvEntradaSaidaFicta, "10"}, {tvCourier, "11"}, {tvEmMaos, "12"}, {tvPorReboque, "13"}}, 13),
    Par("TipoIntermedio", TipoIntermedioToStr, StrToTipoIntermedio,
        {{tiContaPropria, "1"}, {tiContaOrdem, "2"}, {tiEncomenda, "3"}}, 3),
    Par("TipoOperacaoVeiculo", TipoOperacaoVeiculoToStr, StrToTipoOperacaoVeiculo,
        {{toVendaConcessionaria, "1"}, {toFaturamentoDireto, "2"}, {toVendaDireta, "3"}, {toOutros, "0"}}, 4),
    Par("CondicaoVeiculo", CondicaoVeiculoToStr, StrToCondicaoVeiculo,
        {{cvAcabado, "1"}, {cvInacabado, "2"}, {cvSemiAcabado, "3"}}, 3),
    Par("TipoArma", TipoArmaToStr, StrToTipoArma, {{taUsoPermitido, "0"}, {taUsoRestrito, "1"}}, 2),
    Par("IndImport", IndImportToStr, StrToIndImport, {{iiNacional, "0"}, {iiImportado, "1"}}, 2),
    Par("ModalidadeFrete", ModalidadeFreteToStr, StrToModalidadeFrete,
        {{mfContaEmitente, "0"}, {mfContaDestinatario, "1"}, {mfContaTerceiros, "2"},
         {mfProprioRemetente, "3"}, {mfProprioDestinatario, "4"}, {mfSemFrete, "9"}}, 6),
    Par("IndicadorProcesso", IndicadorProcessoToStr, StrToIndicadorProcesso,
        {{ipSEFAZ, "0"}, {ipJusticaFederal, "1"}, {ipJusticaEstadual, "2"}, {ipSecexRFB, "3"},
         {ipCONFAZ, "4"}, {ipOutros, "9"}}, 6),
    Par("TpAto", TpAtoToStr, StrToTpAto,
        {{taNenhum, ""}, {taTermoAcordo, "08"}, {taRegimeEspecial, "10"},
         {taAutorizacaoEspecifica, "12"}, {taAjusteSNIEF, "14"}, {taConvenioICMS, "15"}}, 6),
    // Taxes
    Par("DeterminacaoBaseIcms", DeterminacaoBaseIcmsToStr, StrToDeterminacaoBaseIcms,
        {{dbiMargemValorAgregado, "0"}, {dbiPauta, "1"}, {dbiPrecoTabelado, "2"},
         {dbiValorOperacao, "3"}, {dbiNenhum, ""}}, 5),
    Par("DeterminacaoBaseIcmsST", DeterminacaoBaseIcmsSTToStr, StrToDeterminacaoBaseIcmsST,
        {{dbisPrecoTabelado, "0"}, {dbisListaNegativa, "1"}, {dbisListaPositiva, "2"},
         {dbisListaNeutra, "3"}, {dbisMargemValorAgregado, "4"}, {dbisPauta, "5"},
         {dbisValordaOperacao, "6"}, {NI, ""}}, 7),
    Par("MotivoDesoneracaoICMS", MotivoDesoneracaoICMSToStr, StrToMotivoDesoneracaoICMS,
        {{mdiTaxi, "1"}, {mdiDeficienteFisico, "2"}, {mdiProdutorAgropecuario, "3"},
         {mdiFrotistaLocadora, "4"}, {mdiDiplomaticoConsular, "5"}, {mdiAmazoniaLivreComercio, "6"},
         {mdiSuframa, "7"}, {mdiVendaOrgaosPublicos, "8"}, {mdiOutros, "9"},
         {mdiDeficienteCondutor, "10"}, {mdiDeficienteNaoCondutor, "11"}, {mdiOrgaoFomento, "12"},
         {mdiOlimpiadaRio2016, "16"}, {mdiSolicitadoFisco, "90"}, {NI, ""}}, 14),
    Par("MotRedAdRem", MotRedAdRemToStr, StrToMotRedAdRem, {{motTranspColetivo, "1"}, {motOutros, "9"}}, 2),
    Par("CstIpi", CstIpiToStr, StrToCstIpi,
        {{ipi00, "00"}, {ipi49, "49"}, {ipi50, "50"}, {ipi99, "99"}, {ipi01, "01"}, {ipi02, "02"},
         {ipi03, "03"}, {ipi04, "04"}, {ipi05, "05"}, {ipi51, "51"}, {ipi52, "52"}, {ipi53, "53"},
         {ipi54, "54"}, {ipi55, "55"}}, 14),
    Par("IndSomaPISST", IndSomaPISSTToStr, StrToIndSomaPISST,
        {{ispNenhum, ""}, {ispPISSTNaoCompoe, "0"}, {ispPISSTCompoe, "1"}}, 3),
    Par("IndSomaCOFINSST", IndSomaCOFINSSTToStr, StrToIndSomaCOFINSST,
        {{iscNenhum, ""}, {iscCOFINSSTNaoCompoe, "0"}, {iscCOFINSSTCompoe, "1"}}, 3),
    Par("ISSQNcSitTrib", ISSQNcSitTribToStr, StrToISSQNcSitTrib,
        {{ISSQNcSitTribVazio, ""}, {ISSQNcSitTribNORMAL, "N"}, {ISSQNcSitTribRETIDA, "R"},
         {ISSQNcSitTribSUBSTITUTA, "S"}, {ISSQNcSitTribISENTA, "I"}}, 5),
    Par("IndISS", IndISSToStr, StrToIndISS,
        {{iiExigivel, "1"}, {iiNaoIncidencia, "2"}, {iiIsencao, "3"}, {iiExportacao, "4"},
         {iiImunidade, "5"}, {iiExigSuspDecisaoJudicial, "6"}, {iiExigSuspProcessoAdm, "7"}}, 7),
    // Payment
    Par("IndPag", IndPagToStr, StrToIndPag,
        {{ipVista, "0"}, {ipPrazo, "1"}, {ipOutras, "2"}, {ipNenhum, ""}}, 4),
    Par("FormaPagamento", FormaPagamentoToStr, StrToFormaPagamento,
        {{fpDinheiro, "01"}, {fpCheque, "02"}, {fpCartaoCredito, "03"}, {fpCartaoDebito, "04"},
         {fpCreditoLoja, "05"}, {fpValeAlimentacao, "10"}, {fpValeRefeicao, "11"},
         {fpValePresente, "12"}, {fpValeCombustivel, "13"}, {fpDuplicataMercantil, "14"},
         {fpBoletoBancario, "15"}, {fpDepositoBancario, "16"}, {fpPagamentoInstantaneo, "17"},
         {fpTransfBancario, "18"}, {fpProgramaFidelidade, "19"}, {fpSemPagamento, "90"},
         {fpRegimeEspecial, "98"}, {fpOutro, "99"}, {fpPagamentoInstantaneoEstatico, "20"},
         {fpCreditoEmLojaPorDevolucao, "21"}, {fpFalhaHardware, "22"},
         {fpPagamentoPosterior, "91"}, {fpPagInstantaneoPIXAutomatico, "23"},
         {fpTEFBookTransfer, "24"}}, 24),
    Par("BandeiraCartao", BandeiraCartaoToStr, StrToBandeiraCartao,
        {{bcVisa, "01"}, {bcMasterCard, "02"}, {bcAmericanExpress, "03"}, {bcSorocred, "04"},
         {bcDinersClub, "05"}, {bcElo, "06"}, {bcHipercard, "07"}, {bcAura, "08"}, {bcCabal, "09"},
         {bcAlelo, "10"}, {bcBanesCard, "11"}, {bcCalCard, "12"}, {bcCredz, "13"},
         {bcDiscover, "14"}, {bcGoodCard, "15"}, {bcGreenCard, "16"}, {bcHiper, "17"},
         {bcJcB, "18"}, {bcMais, "19"}, {bcMaxVan, "20"}, {bcPolicard, "21"},
         {bcRedeCompras, "22"}, {bcSodexo, "23"}, {bcValeCard, "24"}, {bcVerocheque, "25"},
         {bcVR, "26"}, {bcTicket, "27"}, {bcOutros, "99"}, {NI, ""}}, 28),
    // Events
    Par("TipoAutor", TipoAutorToStr, StrToTipoAutor,
        {{taEmpresaEmitente, "1"}, {taEmpresaDestinataria, "2"}, {taEmpresa, "3"}, {taFisco, "5"},
         {taRFB, "6"}, {taOutros, "9"}, {taEmpresaSucessora, "8"}}, 7),
    Par("Autorizacao", AutorizacaoToStr, StrToAutorizacao,
        {{taNaoPermite, "0"}, {taPermite, "1"}, {taNaoInformar, ""}}, 3),
    Par("TpMotivo", TpMotivoToStr, StrToTpMotivo,
        {{tmNaoEncontrado, "1"}, {tmRecusa, "2"}, {tmInexistente, "3"}, {tmOutro, "4"}}, 4),
    // Services and versions
    Par("Servico", LayOutToServico, ServicoToLayOut,
        {{LayNfeRecepcao, "NfeRecepcao"}, {LayNfeRetRecepcao, "NfeRetRecepcao"},
         {LayNfeCancelamento, "NfeCancelamento"}, {LayNfeInutilizacao, "NfeInutilizacao"},
         {LayNfeConsulta, "NfeConsultaProtocolo"}, {LayNfeStatusServico, "NfeStatusServico"},
         {LayNfeCadastro, "NfeConsultaCadastro"}, {LayNFeCCe, "RecepcaoEvento"},
         {LayNFeEvento, "RecepcaoEvento"}, {LayNFeEventoAN, "RecepcaoEvento"},
         {LayNFeConsNFeDest, "NfeConsultaDest"}, {LayNFeDownloadNFe, "NfeDownloadNF"},
         {LayNfeAutorizacao, "NfeAutorizacao"}, {LayNfeRetAutorizacao, "NfeRetAutorizacao"},
         {LayAdministrarCSCNFCe, "AdministrarCSCNFCe"}, {LayDistDFeInt, "NFeDistribuicaoDFe"},
         {LayNFCeEPEC, "EventoEPEC"}}, 20),
    Par("IndOperacao", IndOperacaoToStr, StrToIndOperacao,
        {{ioConsultaCSC, "1"}, {ioNovoCSC, "2"}, {ioRevogaCSC, "3"}}, 3),
};

// Event codes read into the shared event type; the table holds CT-e and MDF-e codes too.
const TabelaPar kTabelaEvento = {
    "TpEventoNFe", nullptr,
    [](bool &ok, const QString &s) { return static_cast<int>(StrToTpEventoNFe(ok, s)); },
    {{teNaoMapeado, "-99999"}, {teCCe, "110110"}, {teCancelamento, "110111"},
     {teCancSubst, "110112"}, {teEPECNFe, "110140"}, {tePedProrrog1, "111500"},
     {tePedProrrog2, "111501"}, {teCanPedProrrog1, "111502"}, {teCanPedProrrog2, "111503"},
     {teManifDestConfirmacao, "210200"}, {teManifDestCiencia, "210210"},
     {teManifDestDesconhecimento, "210220"}, {teManifDestOperNaoRealizada, "210240"},
     {teRegistroCTe, "610600"}, {teMDFeAutorizadoComCTe, "610614"},
     {teAverbacaoExportacao, "790700"}, {teVistoriaSuframa, "990900"},
     {teConfInternalizacao, "990910"}, {teComprEntrega, "110180"},
     {teRegPasAutMDFeComCte, "610554"}, {teRegPasNfeProMDFe, "610510"},
     {teCancelamentoMDFeAutComCTe, "610615"}, {teMDFeAutorizado, "610610"},
     {teComprEntregaNFe, "110130"}, {teCancComprEntregaNFe, "110131"},
     {teAtorInteressadoNFe, "110150"}, {teComprEntregaCTe, "610130"},
     {teCancComprEntregaCTe, "610131"}, {teCTeCancelado, "610601"},
     {teInsucessoEntregaNFe, "110192"}, {teCancInsucessoEntregaNFe, "110193"},
     {teRegPasNfeProMDFeCte, "610514"}, {teRegistroPassagemNFe, "610500"},
     {teConcFinanceira, "110750"}, {teCancConcFinanceira, "110751"},
     {teRegistroPassagemMDFe, "510630"}, {teCancGenerico, "110001"},
     {tePagIntegLibCredPresAdq, "112110"}, {teImporALCZFM, "112120"},
     {tePerecPerdaRouboFurtoTranspContratFornec, "112130"}, {teFornecNaoRealizPagAntec, "112140"},
     {teSolicApropCredPres, "211110"}, {teDestItemConsPessoal, "211120"},
     {tePerecPerdaRouboFurtoTranspContratAqu, "211124"},
     {teAceiteDebitoApuracaoNotaCredito, "211128"}, {teImobilizacaoItem, "211130"},
     {teSolicApropCredCombustivel, "211140"}, {teSolicApropCredBensServicos, "211150"},
     {teManifPedTransfCredIBSSucessao, "212110"}, {teManifPedTransfCredCBSSucessao, "212120"},
     {teAtualizacaoDataPrevisaoEntrega, "112150"}},
    0};

// Works out from the table what a reader should return. The result starts as the first row's
// value, which is the answer for a code that is not found, and each match replaces it.
int UltimoValorDoCodigo(const TabelaPar &T, const QString &ACodigo, bool &AAchou)
{
    int Result = T.Entradas.front().Valor;
    AAchou = false;
    // The loop has no break on purpose, since stopping at the first match would turn "last entry
    // wins" into the opposite rule. For "RecepcaoEvento" it passes through LayNFeCCe and
    // LayNFeEvento and ends on LayNFeEventoAN.
    for (const auto &E : T.Entradas)
        if (ACodigo.compare(QLatin1StringView(E.Codigo), Qt::CaseInsensitive) == 0) {
            Result = E.Valor;
            AAchou = true;
        }
    return Result;
}

// Shared reading check for the pair tables and the event table. It tries known codes in two
// spellings, then codes with a leading blank, then texts outside the table. Before each call the
// bool is set to the opposite of the expected outcome, so a reader that never assigns it fails.
void ConfereLeitura(const TabelaPar &T)
{
    for (const auto &E : T.Entradas) {
        const QString Codigo = QString::fromLatin1(E.Codigo);
        bool Esperado = false;
        const int Valor = UltimoValorDoCodigo(T, Codigo, Esperado);
        // Lower case must read the same as the listed spelling: "2B" and "2b" both give
        // ECFModRef2B. For codes made of digits the two passes are identical.
        for (const QString &Texto : {Codigo, Codigo.toLower()}) {
            bool ok = false;
            EXPECT_EQ(T.DeCodigo(ok, Texto), Valor) << "code \"" << Texto.toStdString() << '"';
            EXPECT_TRUE(ok) << Texto.toStdString();
        }
        // Codes are whole texts: blanks around them make them unknown.
        if (!Codigo.isEmpty()) {
            // With " 55" the model reader must return moNFe, the same value that "55" gives, but
            // with the bool false. Here only the bool separates the two cases.
            bool ok = true;
            EXPECT_EQ(T.DeCodigo(ok, QLatin1Char(' ') + Codigo), T.Entradas.front().Valor);
            EXPECT_FALSE(ok) << "leading blank before " << E.Codigo;
        }
    }
    // An empty text is a known code in some tables and an unknown one in others, so the table
    // itself has to say which.
    bool TemVazio = false;
    for (const auto &E : T.Entradas)
        TemVazio = TemVazio || E.Codigo[0] == '\0';
    // Where a row has an empty code, the empty text was already checked as a known code in the
    // loop above and is skipped here. In the other tables it must fail like "not-a-code".
    for (const char *Fora : {"not-a-code", ""}) {
        if (TemVazio && Fora[0] == '\0')
            continue;
        bool ok = true;
        EXPECT_EQ(T.DeCodigo(ok, QString::fromLatin1(Fora)), T.Entradas.front().Valor) << Fora;
        EXPECT_FALSE(ok) << '"' << Fora << '"';
    }
}

// GoogleTest finds this overload through the argument's namespace and prints the table's name
// instead of a dump of the object's bytes.
void PrintTo(const TabelaPar &T, std::ostream *os) { *os << T.Nome; }

class CodigosDeLeiaute : public testing::TestWithParam<TabelaPar> {};

TEST_P(CodigosDeLeiaute, EscreveOUltimoCodigoDoValor)
{
    // Each member is written in turn, including those without a row, so a member that was added to
    // the enum and counted in Membros but not given a code is expected to come out as an empty
    // text.
    const auto &T = GetParam();
    std::vector<int> Valores;
    for (int v = 0; v < T.Membros; ++v)
        Valores.push_back(v);
    // The 255 marker is not a declared member, so the ordinal loop does not reach it and it is
    // added by hand.
    Valores.push_back(NI);
    for (int v : Valores) {
        // Stays a null string when no row has the value. Qt compares null and empty strings as
        // equal, so a writer may return either.
        QString Esperado;
        // Runs through to the end so that a later row overrides an earlier one: for
        // crtRegimeNormal the expected text is first "" and then "3".
        for (const auto &E : T.Entradas)
            if (E.Valor == v)
                Esperado = QString::fromLatin1(E.Codigo);
        EXPECT_EQ(T.ParaCodigo(v), Esperado) << "value " << v;
    }
}

TEST_P(CodigosDeLeiaute, LeSemCaixaEDesconhecidoDaOPrimeiro)
{
    ConfereLeitura(GetParam());
}

// The table name becomes part of the test name. GoogleTest accepts only letters, digits and
// underscores there and wants the names unique, so a new row needs a Nome that fits.
INSTANTIATE_TEST_SUITE_P(Tabelas, CodigosDeLeiaute, testing::ValuesIn(kTabelas),
                         [](const auto &info) { return std::string(info.param.Nome); });

TEST(CodigosDeEvento, LeCadaCodigoDaTabela)
{
    // The event table passes through the same reading rules as the others, so "-99999" is itself a
    // known code that gives teNaoMapeado with the bool true.
    ConfereLeitura(kTabelaEvento);
    bool ok = true;
    // "110113" sits next to the listed "110112" but has no row. It gives teNaoMapeado as well,
    // this time with the bool false.
    EXPECT_EQ(StrToTpEventoNFe(ok, QStringLiteral("110113")), teNaoMapeado);
    EXPECT_FALSE(ok);
}

// The shared writer of event codes and this reader must agree, or a written event reads back
// as another one.
TEST(CodigosDeEvento, ConcordaComOEscritorComum)
{
    // The writer is checked over the same rows that the reader went through, the first included,
    // so teNaoMapeado must be written as "-99999".
    for (const auto &E : kTabelaEvento.Entradas)
        EXPECT_EQ(PcnTipoEventoParaCodigo(static_cast<TDOZuTipoEvento>(E.Valor)), QLatin1StringView(E.Codigo))
            << E.Codigo;
}

TEST(CodigosDeEvento, RegistradoParaAFamiliaNFe)
{
    // The first lookup comes before this test calls InicializarConversaoNFe, so the NF-e reader
    // must already be registered by then. The family name is given once as "nfe" and later as
    // "NFe", and both must find it.
    bool ok = false;
    EXPECT_EQ(PcnTextoParaTipoEventoDFe(ok, QStringLiteral("110111"), QStringLiteral("nfe")), teCancelamento);
    EXPECT_TRUE(ok);
    InicializarConversaoNFe();  // repeating it changes nothing
    EXPECT_EQ(PcnTextoParaTipoEventoDFe(ok, QStringLiteral("110130"), QStringLiteral("NFe")), teComprEntregaNFe);
    EXPECT_TRUE(ok);
    // The bool is true from the lookup before, so the false expected next has to be set by this
    // call.
    EXPECT_EQ(PcnTextoParaTipoEventoDFe(ok, QStringLiteral("999999"), QStringLiteral("NFe")), teNaoMapeado);
    EXPECT_FALSE(ok);
}

// ---- Indexed texts: exact, and an unknown text raises with the type's name ----

struct TabelaIndexada {
    // Must match the type name used in the exception text, because the test builds the expected
    // message from it.
    const char *Nome;
    std::function<QString(int)> ParaTexto;
    // Has no bool to report failure: an unknown text raises EDOZuException, and there is no
    // fallback value.
    std::function<int(const QString &)> DeTexto;
    std::vector<const char *> Textos;  // by ordinal
    // Near misses that have to raise, such as "07" where the known text is "7", or "1" where it is
    // "01".
    std::vector<const char *> Desconhecidos;
};

// Counterpart of Par for the indexed converters. E is again deduced from both pointers, so they
// must belong to the same enum.
template <typename E>
TabelaIndexada Indexada(const char *ANome, QString (*AParaTexto)(E), E (*ADeTexto)(const QString &),
                        std::vector<const char *> ATextos, std::vector<const char *> ADesconhecidos)
{
    return {ANome, [AParaTexto](int v) { return AParaTexto(static_cast<E>(v)); },
            [ADeTexto](const QString &s) { return static_cast<int>(ADeTexto(s)); }, std::move(ATextos),
            std::move(ADesconhecidos)};
}

// The position of a text is the ordinal it stands for, so inserting or moving one shifts those
// after it. The empty text is an ordinary member whose place varies: ordinal 3 in
// TdznIndicadorPagamento and 0 in the other tables.
const TabelaIndexada kIndexadas[] = {
    Indexada("TdznIndicadorPagamento", IndicadorPagamentoToStr, StrToIndicadorPagamento,
             {"0", "1", "2", ""}, {"3", " 0", "00"}),
    Indexada("TtpGuia", TpGuiaToStr, StrToTpGuia, {"", "1", "2", "3", "4", "5", "6", "7"}, {"8", "07", "x"}),
    Indexada("TtpNFDebito", TpNFDebitoToStr, StrToTpNFDebito,
             {"", "01", "02", "03", "04", "05", "06", "07", "08"}, {"1", "09", " 01"}),
    Indexada("TtpNFCredito", TpNFCreditoToStr, StrToTpNFCredito,
             {"", "01", "02", "03", "04", "05", "06"}, {"1", "07"}),
    Indexada("TTpCredPresIBSZFM", TpCredPresIBSZFMToStr, StrToTpCredPresIBSZFM,
             {"", "0", "1", "2", "3", "4"}, {"5", "00"}),
};

void PrintTo(const TabelaIndexada &T, std::ostream *os) { *os << T.Nome; }

class TextosIndexados : public testing::TestWithParam<TabelaIndexada> {};

TEST_P(TextosIndexados, IdaEVoltaPorOrdinal)
{
    const auto &T = GetParam();
    for (std::size_t i = 0; i < T.Textos.size(); ++i) {
        // Both directions can be checked against one index because no text occurs twice within a
        // table. In TtpNFDebito, ordinal 1 gives "01" and "01" gives 1 again.
        EXPECT_EQ(T.ParaTexto(int(i)), QLatin1StringView(T.Textos[i]));
        EXPECT_EQ(T.DeTexto(QLatin1StringView(T.Textos[i])), int(i));
    }
}

TEST_P(TextosIndexados, DesconhecidoLevantaComONomeDoTipo)
{
    const auto &T = GetParam();
    for (const char *Texto : T.Desconhecidos) {
        try {
            // The result is dropped, since coming back from this call at all is the failure.
            // ADD_FAILURE records it without leaving the loop, so the remaining texts are still
            // tried.
            T.DeTexto(QLatin1StringView(Texto));
            ADD_FAILURE() << "no exception for \"" << Texto << '"';
        } catch (const EDOZuException &E) {
            // Both arguments go into a single arg call, which replaces the two markers in one
            // pass. Chained calls would expand a marker that came in with the first argument.
            EXPECT_EQ(E.Message(), QStringLiteral("Valor string inválido para %1: %2")
                                       .arg(QLatin1StringView(T.Nome), QLatin1StringView(Texto)));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Tabelas, TextosIndexados, testing::ValuesIn(kIndexadas),
                         [](const auto &info) { return std::string(info.param.Nome); });

// A text with a format marker must come back as written, not be expanded.
TEST(TextosIndexados, MensagemRepeteOTextoComoVeio)
{
    try {
        // The input has a Qt marker and a printf marker, so formatting the finished message a
        // second time in either style would alter it.
        StrToTpGuia(QStringLiteral("%1%s"));
        FAIL();
    } catch (const EDOZuException &E) {
        // Spelled out in full rather than built with arg, so that the expectation does not depend
        // on the mechanism being tested.
        EXPECT_EQ(E.Message(), QStringLiteral("Valor string inválido para TtpGuia: %1%s"));
    }
}

// ---- Ordinals that stored data and the other layers rely on ----

TEST(Ordinais, SeguemOLeiaute)
{
    // The ordinal is the reverse of the code here: itSomaTotalNFe is ordinal 0 with code "1", and
    // itNaoSomaTotalNFe is ordinal 1 with code "0". Casting the enum to a number instead of using
    // the converter would swap them.
    EXPECT_EQ(itSomaTotalNFe, 0);
    EXPECT_EQ(itNaoSomaTotalNFe, 1);
    // The IPI members follow the order of their table and not the numeric order of the codes: 00,
    // 49, 50 and 99 take ordinals 0 to 3, so 01 lands on 4 and 55 on 13.
    EXPECT_EQ(ipi49, 1);
    EXPECT_EQ(ipi01, 4);
    EXPECT_EQ(ipi55, 13);
    EXPECT_EQ(fpTEFBookTransfer, 23);
    // The last of 28 members, though its code is "99". A new card brand placed before it would
    // move this ordinal.
    EXPECT_EQ(bcOutros, 27);
    // As the last service it explains the count of 20 given in the Servico table, where it has no
    // row.
    EXPECT_EQ(LayURLConsultaNFCe, 19);
    EXPECT_EQ(schAtualizacaoDataPrevisaoEntrega, 49);
    EXPECT_EQ(stEnvioWebService, 16);
    // One byte has room for the 255 marker next to the 28 members. The next check also needs the
    // underlying type to be unsigned, or the cast to int would not give 255.
    EXPECT_EQ(sizeof(TdznBandeiraCartao), 1u);
    EXPECT_EQ(static_cast<int>(ValorNaoInformado<TdznBandeiraCartao>()), 255);
}

TEST(ModeloDF, Prefixo)
{
    // The prefix is a separate text from the model code: moNFe has the code "55" but the prefix
    // "NFe".
    EXPECT_EQ(ModeloDFToPrefixo(moNFe), QStringLiteral("NFe"));
    EXPECT_EQ(ModeloDFToPrefixo(moNFCe), QStringLiteral("NFCe"));
}

} // namespace
