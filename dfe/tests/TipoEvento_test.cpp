#include <gtest/gtest.h>
#include "Exception.h"
#include "dznConversao.h"

namespace {

struct Evento { TDOZuTipoEvento tipo; const char *codigo; const char *nome; };

// The whole table, in ordinal order; the row index is checked against the member too.
const Evento kEventos[] = {
    {teNaoMapeado, "-99999", "NaoMapeado"}, {teCCe, "110110", "CCe"},
    {teCancelamento, "110111", "Cancelamento"}, {teManifDestConfirmacao, "210200", "ManifDestConfirmacao"},
    {teManifDestCiencia, "210210", "ManifDestCiencia"},
    {teManifDestDesconhecimento, "210220", "ManifDestDesconhecimento"},
    {teManifDestOperNaoRealizada, "210240", "ManifDestOperNaoRealizada"},
    {teEncerramento, "110112", "Encerramento"}, {teEPEC, "110113", "EPEC"},
    {teInclusaoCondutor, "110114", "InclusaoCondutor"}, {teMultiModal, "110160", "MultiModal"},
    {teRegistroPassagem, "310620", "RegistroPassagem"}, {teRegistroPassagemBRId, "510620", "RegistroPassagemBRId"},
    {teEPECNFe, "110140", "EPECNFe"}, {teRegistroCTe, "610600", "RegistroCTe"},
    {teRegistroPassagemNFeCancelado, "610501", "RegistroPassagemNFeCancelado"},
    {teRegistroPassagemNFeRFID, "610550", "RegistroPassagemNFeRFID"}, {teCTeCancelado, "610601", "CTeCancelado"},
    {teMDFeCancelado, "610611", "MDFeCancelado"}, {teVistoriaSuframa, "990900", "VistoriaSuframa"},
    {tePedProrrog1, "111500", "PedProrrog1"}, {tePedProrrog2, "111501", "PedProrrog2"},
    {teCanPedProrrog1, "111502", "CanPedProrrog1"}, {teCanPedProrrog2, "111503", "CanPedProrrog2"},
    {teEventoFiscoPP1, "411500", "EventoFiscoPP1"}, {teEventoFiscoPP2, "411501", "EventoFiscoPP2"},
    {teEventoFiscoCPP1, "411502", "EventoFiscoCPP1"}, {teEventoFiscoCPP2, "411503", "EventoFiscoCPP2"},
    {teRegistroPassagemNFe, "610500", "RegistroPassagemNFe"}, {teConfInternalizacao, "990910", "ConfInternalizacao"},
    {teCTeAutorizado, "000000", "CTeAutorizado"}, {teMDFeAutorizado, "610610", "MDFeAutorizado"},
    {tePrestDesacordo, "610110", "PrestDesacordo"}, {teGTV, "110170", "GTV"},
    {teMDFeAutorizado2, "310610", "MDFeAutorizado2"}, {teNaoEmbarque, "110115", "NaoEmbarque"},
    {teMDFeCancelado2, "310611", "MDFeCancelado2"}, {teMDFeAutorizadoComCTe, "610614", "MDFeAutorizadoComCTe"},
    {teRegPasNfeProMDFe, "610510", "RegPasNfeProMDFe"}, {teRegPasNfeProMDFeCte, "610514", "RegPasNfeProMDFeCte"},
    {teRegPasAutMDFeComCte, "610554", "RegPasAutMDFeComCte"},
    {teCancelamentoMDFeAutComCTe, "610615", "CancelamentoMDFeAutComCTe"},
    {teAverbacaoExportacao, "790700", "AverbacaoExportacao"}, {teAutCteComplementar, "240130", "AutCteComplementar"},
    {teCancCteComplementar, "240131", "CancCteComplementar"}, {teCTeSubstituicao, "240140", "CTeSubstituicao"},
    {teCTeAnulacao, "240150", "CTeAnulacao"}, {teLiberacaoEPEC, "240160", "LiberacaoEPEC"},
    {teLiberacaoPrazoCanc, "240170", "LiberacaoPrazoCanc"}, {teAutorizadoRedespacho, "440130", "AutorizadoRedespacho"},
    {teautorizadoRedespIntermed, "440140", "AutorizadoRedespIntermed"},
    {teAutorizadoSubcontratacao, "440150", "AutorizadoSubcontratacao"},
    {teautorizadoServMultimodal, "440160", "AutorizadoServMultimodal"},
    {teCancSubst, "110112", "CancelamentoPorSubstituicao"}, {teAlteracaoPoltrona, "110116", "AlteracaoPoltrona"},
    {teComprEntrega, "110180", ""}, {teCancComprEntrega, "110181", ""}, {teInclusaoDFe, "110115", ""},
    {teAutorizadoSubstituicao, "240140", ""}, {teAutorizadoAjuste, "240150", ""},
    {teLiberacaoPrazoCancelado, "240170", ""}, {tePagamentoOperacao, "110116", ""},
    {teExcessoBagagem, "110117", "ExcessoBagagem"}, {teEncerramentoFisco, "310112", "EncerramentoFisco"},
    {teComprEntregaNFe, "110130", "ComprEntregaNFe"}, {teCancComprEntregaNFe, "110131", "CancComprEntregaNFe"},
    {teAtorInteressadoNFe, "110150", "AtorInteressadoNFe"}, {teComprEntregaCTe, "610130", "ComprEntregaCTe"},
    {teCancComprEntregaCTe, "610131", "CancComprEntregaCTe"}, {teConfirmaServMDFe, "110117", ""},
    {teAlteracaoPagtoServMDFe, "110118", ""}, {teCancPrestDesacordo, "610111", "CancPrestDesacordo"},
    {teInsucessoEntregaCTe, "110190", "InsucessoEntregaCTe"},
    {teCancInsucessoEntregaCTe, "110191", "CancInsucessoEntregaCTe"}, {teInsucessoEntregaNFe, "110192", ""},
    {teCancInsucessoEntregaNFe, "110193", ""}, {teConcFinanceira, "110750", "ConcFinanceira"},
    {teCancConcFinanceira, "110751", "CancConcFinanceira"}, {teRegistroPassagemMDFe, "510630", "RegistroPassagemMDFe"},
    {teCancGenerico, "110001", "CancGenerico"}, {tePagIntegLibCredPresAdq, "112110", "PagIntegLibCredPresAdq"},
    {teImporALCZFM, "112120", "ImporALCZFM"},
    {tePerecPerdaRouboFurtoTranspContratFornec, "112130", "PerecPerdaRouboFurtoTranspContratFornec"},
    {teFornecNaoRealizPagAntec, "112140", "FornecNaoRealizPagAntec"},
    {teSolicApropCredPres, "211110", "SolicApropCredPres"}, {teDestItemConsPessoal, "211120", "DestItemConsPessoal"},
    {tePerecPerdaRouboFurtoTranspContratAqu, "211124", "PerecPerdaRouboFurtoTranspContratAqu"},
    {teAceiteDebitoApuracaoNotaCredito, "211128", "AceiteDebitoApuracaoNotaCredito"},
    {teImobilizacaoItem, "211130", "ImobilizacaoItem"},
    {teSolicApropCredCombustivel, "211140", "SolicApropCredCombustivel"},
    {teSolicApropCredBensServicos, "211150", "SolicApropCredBensServicos"},
    {teManifPedTransfCredIBSSucessao, "212110", "ManifPedTransfCredIBSSucessao"},
    {teManifPedTransfCredCBSSucessao, "212120", "ManifPedTransfCredCBSSucessao"},
    {teAtualizacaoDataPrevisaoEntrega, "112150", "AtualizacaoDataPrevisaoEntrega"},
    {teVinculoPgto, "110300", "VinculoPagamento"}, {teCancVinculoPgto, "110301", "CancVinculoPgto"},
};

TEST(TipoEvento, TodosOsCodigosENomes)
{
    ASSERT_EQ(std::size(kEventos), 96u);
    int ComNome = 0;
    for (int i = 0; i < 96; ++i) {
        const auto &E = kEventos[i];
        EXPECT_EQ(int(E.tipo), i) << E.codigo;
        EXPECT_EQ(PcnTipoEventoParaCodigo(E.tipo), QString::fromLatin1(E.codigo)) << "ordinal " << i;
        EXPECT_EQ(PcnTipoEventoParaNome(E.tipo), QString::fromLatin1(E.nome)) << "ordinal " << i;
        ComNome += *E.nome ? 1 : 0;
    }
    EXPECT_EQ(ComNome, 85);
    EXPECT_EQ(PcnTipoEventoParaCodigo(TDOZuTipoEvento(96)), QString());
}

// Converters stand in for the family modules; family names here are made up so the real
// families' registrations are never pre-empted.
TDOZuTipoEvento ConversorA(bool &ok, const QString &s)
{
    ok = s == QLatin1StringView("110110");
    return ok ? teCCe : teNaoMapeado;
}
TDOZuTipoEvento ConversorB(bool &ok, const QString &)
{
    ok = true;
    return teCancelamento;
}

TEST(TipoEvento, PrimeiroConversorDaFamiliaFica)
{
    RegistrarConversorTipoEvento(ConversorA, QStringLiteral("FamTeste"));
    RegistrarConversorTipoEvento(ConversorB, QStringLiteral("famteste"));
    bool ok = false;
    EXPECT_EQ(PcnTextoParaTipoEventoDFe(ok, QStringLiteral("110110"), QStringLiteral("fAMTESTE")), teCCe);
    EXPECT_TRUE(ok);
    EXPECT_EQ(PcnTextoParaTipoEventoDFe(ok, QStringLiteral("999999"), QStringLiteral("FamTeste")), teNaoMapeado);
    EXPECT_FALSE(ok);
}

TEST(TipoEvento, FamiliaSemConversor)
{
    bool ok = true;
    EXPECT_EQ(PcnTextoParaTipoEventoDFe(ok, QStringLiteral("110110"), QStringLiteral("SemRegistro")), teNaoMapeado);
    EXPECT_FALSE(ok);
}

struct CasoSchema { const char *nome; const char *texto; TSchemaDFe schema; };
const CasoSchema kSchemas[] = {
    {"resNFe_com_versao", "resNFe_v1.01.xsd", schresNFe},
    {"procEventoNFe_com_versao", "procEventoNFe_v1.00.xsd", schprocEventoNFe},
    {"ja_com_prefixo", "schresEvento", schresEvento},
    {"sem_versao", "procCTeOS", schprocCTeOS},
    {"caixa_diferente", "PROCNFE_v4.00.xsd", schprocNFe},
    {"resCTe", "resCTe_v1.00.xsd", schresCTe},
    {"procCTe", "procCTe_v4.00.xsd", schprocCTe},
    {"procEventoCTe", "procEventoCTe_v4.00.xsd", schprocEventoCTe},
    {"resMDFe", "resMDFe_v1.00.xsd", schresMDFe},
    {"procMDFe", "procMDFe_v3.00.xsd", schprocMDFe},
    {"procEventoMDFe", "procEventoMDFe_v3.00.xsd", schprocEventoMDFe},
    {"resBPe", "resBPe_v1.00.xsd", schresBPe},
    {"procBPe", "procBPe_v1.00.xsd", schprocBPe},
    {"procEventoBPe", "procEventoBPe_v1.00.xsd", schprocEventoBPe},
    {"procGTVe", "procGTVe_v4.00.xsd", schprocGTVe},
    {"procCTeSimp", "procCTeSimp_v4.00.xsd", schprocCTeSimp},
};
class SchemaDFe : public testing::TestWithParam<CasoSchema> {};
TEST_P(SchemaDFe, AtributoParaMembro)
{
    EXPECT_EQ(PcnTextoParaSchemaDFe(QString::fromLatin1(GetParam().texto)), GetParam().schema);
}
INSTANTIATE_TEST_SUITE_P(Distribuicao, SchemaDFe, testing::ValuesIn(kSchemas),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(SchemaDFe, DesconhecidoLevantaComONomeMontado)
{
    const std::pair<const char *, const char *> kCasos[] = {
        {"resXYZ_v1.00.xsd", "\"schresXYZ\" não é um valor TSchemaDFe válido."},
        {"SCHresNFe", "\"schSCHresNFe\" não é um valor TSchemaDFe válido."},
    };
    for (const auto &[Texto, Mensagem] : kCasos) {
        try {
            PcnTextoParaSchemaDFe(QString::fromLatin1(Texto));
            ADD_FAILURE() << Texto;
        } catch (const Exception &E) {
            EXPECT_EQ(E.Message(), QString::fromUtf8(Mensagem));
        }
    }
}

} // namespace
