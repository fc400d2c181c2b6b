/*
 * Registers parties from an in-memory document and reads the stored rows back from the database.
 * Each test fills the shared document N, calls one of the CadastroParteXml functions with FDono,
 * and queries CADASTRO and CADASTRO_ENDERECO by the id returned. Registration can also write
 * corrections into N, so some tests inspect the document afterwards. Questions and lookups are
 * answered from values set on the base fixture before the call, and the fixture records which ones
 * were asked.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Auxiliares.h"
#include "BaseImportacaoNFe.h"
#include "MensagemDe.h"
#include "TNFe.h"
#include "importacaoxml/TOtr_NfeXmlCadastroParte.h"

// Parties registered from a document: the recipient as a customer, the issuer as a
// supplier, each with its billing address, written at once.

namespace {

class CadastroParte : public BaseImportacaoNFe {
protected:
    void SetUp() override
    {
        BaseImportacaoNFe::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it has to be
        // tested here before anything is built on it.
        if (HasFatalFailure())
            return;
        FDono.reset(TBase::Create<TOtr_NfeXmlToNotaFiscalEmissaoTerceiros>(nullptr));
    }
    void TearDown() override
    {
        // Released in the reverse order of SetUp, while the base fixture is still up.
        FDono.reset();
        BaseImportacaoNFe::TearDown();
    }
    // A legal-entity recipient in São Paulo; pAjustar changes it.
    qint32 Destinatario(const std::function<void(TDest &)> &pAjustar = {})
    {
        // Works on N itself and refills the same fields at each call, so one test can register two
        // parties. Fields not listed here, such as idEstrangeiro, keep what an earlier call left
        // in them.
        TDest &d = N.Dest;
        d.CNPJCPF = S("55566677000183");
        d.xNome = S("Cliente Importado Ltda");
        d.IE = S("110042490114");
        d.indIEDest = inContribuinte;
        d.EnderDest.xLgr = S("Rua das Flores");
        d.EnderDest.nro = S("120");
        d.EnderDest.xBairro = S("Centro");
        d.EnderDest.cMun = 3550308;
        d.EnderDest.xMun = S("São Paulo");
        d.EnderDest.UF = S("SP");
        // The postal code is a number here and loses its leading zero: 1310100 is stored as
        // "01310100".
        d.EnderDest.CEP = 1310100;
        d.EnderDest.xPais = S("BRASIL");
        d.EnderDest.fone = S("1133334444");
        // Runs after the defaults, so a test states only what differs from a valid company.
        if (pAjustar)
            pAjustar(d);
        return CadastroParteXml::CadastrarDestinatario(FDono.get(), N);
    }
    // The column name is pasted into the SQL text, so pass only literal names.
    Variant Cad(qint32 pId, const char *pColuna)
    {
        return Valor(S("select %1 from CADASTRO where ID = %2").arg(S(pColuna)).arg(pId));
    }
    // Reads only the address with TIPO_ENDERECO 0, the billing one.
    Variant End(qint32 pId, const char *pColuna)
    {
        return Valor(S("select %1 from CADASTRO_ENDERECO where TIPO_ENDERECO = 0 and FK_CADASTRO = %2")
                         .arg(S(pColuna))
                         .arg(pId));
    }
    std::unique_ptr<TOtr_NfeXmlToNotaFiscalEmissaoTerceiros> FDono;
    // Passed without a copy: what registration fills in stays visible to the test.
    TNFe N;
};

TEST_F(CadastroParte, PessoaJuridicaComEnderecoCompleto)
{
    const qint32 id = Destinatario();
    ASSERT_NE(id, 0);
    EXPECT_EQ(Texto(Cad(id, "FISICA_JURIDICA")), S("J"));
    // Names are stored in capitals, and the city below also loses its accent.
    EXPECT_EQ(Texto(Cad(id, "RAZAO_SOCIAL")), S("CLIENTE IMPORTADO LTDA"));
    EXPECT_EQ(Texto(Cad(id, "CNPJ_CPF")), S("55.566.677/0001-83"));
    EXPECT_EQ(Inteiro(Cad(id, "CONTRIBUINTE_ICMS")), 1);
    EXPECT_EQ(Texto(Cad(id, "CHK_CLIENTE")), S("S"));
    EXPECT_EQ(Texto(End(id, "CEP")), S("01310100"));
    EXPECT_EQ(Texto(End(id, "NUMERO")), S("120"));
    EXPECT_EQ(Texto(End(id, "CIDADE")), S("SAO PAULO"));
    // The address keeps the ID of the municipality row, not its IBGE code, so the code has to be
    // read through that table.
    EXPECT_EQ(Inteiro(Valor(S("select CODIGO_MUNICIPIO from UF_MUNICIPIO_IBGE where ID = %1")
                                .arg(Inteiro(End(id, "FK_UF_MUNICIPIO_IBGE"))))),
              3550308);
    EXPECT_FALSE(Vazio(End(id, "FK_PAISES")));
    // The city was found by its code, so no lookup was opened.
    EXPECT_TRUE(FConsultas.isEmpty());
    // The search is given the document with its punctuation, the form in which it is stored.
    EXPECT_EQ(CadastroParteXml::ProcurarDocumento(S("55.566.677/0001-83")), id);
}

// A natural person with a state registration is a rural producer, whom the party registry
// makes an ICMS contributor.
TEST_F(CadastroParte, CpfComInscricaoEProdutorRural)
{
    const qint32 id = Destinatario([](TDest &d) { d.CNPJCPF = S("12345678909"); });
    EXPECT_EQ(Texto(Cad(id, "FISICA_JURIDICA")), S("F"));
    EXPECT_EQ(Texto(Cad(id, "CNPJ_CPF")), S("123.456.789-09"));
    EXPECT_EQ(Texto(Cad(id, "CHK_PRODUTOR_RURAL")), S("S"));
    EXPECT_EQ(Inteiro(Cad(id, "CONTRIBUINTE_ICMS")), 1);
}

// The default indIEDest still says contributor, but ISENTO with a CPF outweighs it: the result is
// 9 and no rural producer.
TEST_F(CadastroParte, CpfIsentoNaoEProdutor)
{
    const qint32 id = Destinatario([](TDest &d) {
        d.CNPJCPF = S("98765432100");
        d.IE = S("ISENTO");
    });
    EXPECT_EQ(Inteiro(Cad(id, "CONTRIBUINTE_ICMS")), 9);
    EXPECT_EQ(Texto(Cad(id, "CHK_PRODUTOR_RURAL")), S("N"));
}

// 2 is the code stored for an exempt party, against 1 for a contributor and 9 for a
// non-contributor. The registration column stays empty instead of holding a word.
TEST_F(CadastroParte, IsentoDaCodigoDoisEInscricaoNula)
{
    const qint32 id = Destinatario([](TDest &d) {
        d.indIEDest = inIsento;
        d.IE.clear();
    });
    EXPECT_EQ(Inteiro(Cad(id, "CONTRIBUINTE_ICMS")), 2);
    EXPECT_TRUE(Vazio(Cad(id, "INSCRICAO_RG")));
}

// With no CNPJ or CPF the foreign document identifies the party, which is stored as a legal
// entity. UF EX with city 9999999 must not open the city lookup, although that code names no
// Brazilian city.
TEST_F(CadastroParte, EstrangeiroPeloDocumentoSemPerguntarCidade)
{
    const qint32 id = Destinatario([](TDest &d) {
        d.CNPJCPF.clear();
        d.idEstrangeiro = S("AR-30712345678");
        d.indIEDest = inNaoContribuinte;
        d.IE.clear();
        d.EnderDest.cMun = 9999999;
        d.EnderDest.UF = S("EX");
        d.EnderDest.xMun = S("Buenos Aires");
        d.EnderDest.xPais = S("ARGENTINA");
    });
    EXPECT_EQ(Texto(Cad(id, "DOCUMENTO_ESTRANGEIRO")), S("AR-30712345678"));
    EXPECT_EQ(Texto(Cad(id, "FISICA_JURIDICA")), S("J"));
    EXPECT_EQ(Inteiro(Cad(id, "CONTRIBUINTE_ICMS")), 9);
    EXPECT_TRUE(FConsultas.isEmpty());
    EXPECT_EQ(CadastroParteXml::ProcurarDocumentoEstrangeiro(S("AR-30712345678")), id);
}

// NUMERO takes the digits of the text. "S/N" has none, so 0 is stored and the text moves to the
// end of the street; "12B" gives 12.
TEST_F(CadastroParte, NumeroPorExtensoFicaNaRua)
{
    const qint32 id = Destinatario([](TDest &d) {
        d.EnderDest.xLgr = S("Rua A");
        d.EnderDest.nro = S("S/N");
    });
    EXPECT_EQ(Texto(End(id, "NUMERO")), S("0"));
    EXPECT_EQ(Texto(End(id, "LOGRADOURO")), S("RUA A S/N"));
    // Another CNPJ makes this a second party, while the helper has already put the street and the
    // other defaults back.
    const qint32 j = Destinatario([](TDest &d) {
        d.CNPJCPF = S("11222333000181");
        d.EnderDest.nro = S("12B");
    });
    EXPECT_EQ(Texto(End(j, "NUMERO")), S("12"));
}

TEST_F(CadastroParte, CidadeDesconhecidaAbreAConsultaComONomeDaParte)
{
    // Set before the call, because the lookup opens during registration and takes its answer from
    // here.
    FEscolha = Variant(3550308);
    const qint32 id = Destinatario([](TDest &d) { d.EnderDest.cMun = 1234567; });
    EXPECT_EQ(FConsultas, QStringList{S("Informe a cidade do destinatario:")});
    EXPECT_EQ(Inteiro(Valor(S("select CODIGO_MUNICIPIO from UF_MUNICIPIO_IBGE where ID = %1")
                                .arg(Inteiro(End(id, "FK_UF_MUNICIPIO_IBGE"))))),
              3550308);
}

// The placeholder goes into the document as well as into the table, so later readers of N see the
// same district.
TEST_F(CadastroParte, BairroVazioFicaNaoInformadoNoDocumento)
{
    const qint32 id = Destinatario([](TDest &d) { d.EnderDest.xBairro.clear(); });
    EXPECT_EQ(N.Dest.EnderDest.xBairro, S("NAO INFORMADO"));
    EXPECT_EQ(Texto(End(id, "BAIRRO")), S("NAO INFORMADO"));
}

TEST_F(CadastroParte, UfVaziaPerguntadaFicaNoDocumento)
{
    // Typed in lower case on purpose: both the document and the address must end up with "SP".
    FResposta = S("sp");
    const qint32 id = Destinatario([](TDest &d) { d.EnderDest.UF.clear(); });
    EXPECT_TRUE(FPerguntas.contains(S("Informe o UF do DESTINATARIO:")));
    EXPECT_EQ(N.Dest.EnderDest.UF, S("SP"));
    EXPECT_EQ(Texto(End(id, "UF")), S("SP"));
}

// The check digits 83 are replaced by 00. The count searches for the capitalised name, the form a
// stored row would have, so that finding 0 means nothing was written.
TEST_F(CadastroParte, CnpjInvalidoRecusadoSemGravar)
{
    EXPECT_EQ(MensagemDe([&] { Destinatario([](TDest &d) { d.CNPJCPF = S("55566677000100"); }); }),
              S("CNPJ/CPF Invalido!"));
    EXPECT_EQ(Contar(S("select count(*) from CADASTRO where RAZAO_SOCIAL = 'CLIENTE IMPORTADO LTDA'")), 0);
}

// An issuer with a CPF and a state registration is a rural producer too. "km 3" yields number 3
// and, unlike "S/N", leaves the street as it was.
TEST_F(CadastroParte, FornecedorPessoaFisicaEProdutorRural)
{
    TEmit &e = N.Emit;
    e.CNPJCPF = S("12345678909");
    e.xNome = S("Joao Produtor");
    e.xFant = S("Sitio Boa Vista");
    e.IE = S("110042490114");
    e.EnderEmit.xLgr = S("Estrada Velha");
    e.EnderEmit.nro = S("km 3");
    e.EnderEmit.xBairro = S("Zona Rural");
    e.EnderEmit.cMun = 3550308;
    e.EnderEmit.xMun = S("Sao Paulo");
    e.EnderEmit.UF = S("SP");
    e.EnderEmit.CEP = 1001000;
    e.EnderEmit.xPais = S("BRASIL");
    const qint32 id = CadastroParteXml::CadastrarFornecedor(FDono.get(), N);
    EXPECT_EQ(Texto(Cad(id, "FISICA_JURIDICA")), S("F"));
    EXPECT_EQ(Texto(Cad(id, "CHK_PRODUTOR_RURAL")), S("S"));
    EXPECT_EQ(Texto(Cad(id, "CHK_FORNECEDOR")), S("S"));
    EXPECT_EQ(Texto(Cad(id, "FANTASIA")), S("SITIO BOA VISTA"));
    EXPECT_EQ(Texto(End(id, "LOGRADOURO")), S("ESTRADA VELHA"));
    EXPECT_EQ(Texto(End(id, "NUMERO")), S("3"));
}

// For a company ISENTO gives 2, where the recipient with a CPF above gets 9. No phone was set, so
// the zero-filled mask is stored.
TEST_F(CadastroParte, FornecedorIsentoEContribuinteIsento)
{
    TEmit &e = N.Emit;
    e.CNPJCPF = S("11222333000181");
    e.xNome = S("Fornecedor Isento Ltda");
    e.IE = S("ISENTO");
    e.EnderEmit.xLgr = S("Rua B");
    e.EnderEmit.nro = S("1");
    e.EnderEmit.xBairro = S("Centro");
    e.EnderEmit.cMun = 3550308;
    e.EnderEmit.xMun = S("Sao Paulo");
    e.EnderEmit.UF = S("SP");
    e.EnderEmit.CEP = 1001000;
    e.EnderEmit.xPais = S("BRASIL");
    const qint32 id = CadastroParteXml::CadastrarFornecedor(FDono.get(), N);
    EXPECT_EQ(Inteiro(Cad(id, "CONTRIBUINTE_ICMS")), 2);
    EXPECT_EQ(Texto(Cad(id, "FISICA_JURIDICA")), S("J"));
    EXPECT_EQ(Texto(End(id, "FONE")), S("(00) 0000-0000"));
}

// The carrier brings a city name but neither code nor UF: "Campinas" alone must lead to UF SP and
// municipality 3509502.
TEST_F(CadastroParte, TransportadoraPelaCidadeSemCodigo)
{
    TTransporta &t = N.Transp.Transporta;
    t.CNPJCPF = S("22233344000183");
    t.xNome = S("Transportes Rapidos");
    t.xEnder = S("Rodovia km 10");
    t.xMun = S("Campinas");
    t.UF.clear();
    const qint32 id = CadastroParteXml::CadastrarTransportadora(FDono.get(), N, true);
    EXPECT_EQ(Texto(Cad(id, "CHK_TRANSPORTADORA")), S("S"));
    EXPECT_EQ(Texto(Cad(id, "FISICA_JURIDICA")), S("J"));
    EXPECT_EQ(Texto(End(id, "UF")), S("SP"));
    EXPECT_EQ(Inteiro(Valor(S("select CODIGO_MUNICIPIO from UF_MUNICIPIO_IBGE where ID = %1")
                                .arg(Inteiro(End(id, "FK_UF_MUNICIPIO_IBGE"))))),
              3509502);
    // t refers into N, so the next call sees the wrong check digits.
    t.CNPJCPF = S("22233344000100");
    EXPECT_EQ(MensagemDe([&] { CadastroParteXml::CadastrarTransportadora(FDono.get(), N, true); }),
              S("Cnpj ou CPF da transportadora inválido!"));
}

}  // namespace
