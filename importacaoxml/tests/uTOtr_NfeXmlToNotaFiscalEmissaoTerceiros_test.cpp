/*
 * Takes supplier NF-e files through the importer made by the factory and checks what reaches the
 * database, the invoice header and the error messages. Documento writes a file, Importador wraps
 * it, and Execute then runs the checks, the registration of the parties, the CFOP dialog, the
 * header and the product list in turn. The two screens on that path are static hooks, replaced
 * here by lambdas that record what they receive and confirm or cancel. Smaller tests cover the
 * load step alone, the factory's refusals, the choice of product code and the moving of imported
 * files.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <memory>

#include "Auxiliares.h"
#include "BaseImportacaoNFe.h"
#include "MensagemDe.h"
#include "TAbsDtSet.h"
#include "TAbsMemDataSet.h"
#include "TDOZuNFe.h"
#include "TField.h"
#include "TNotasFiscais.h"
#include "importacaoxml/TOtr_NfeXmlToNotaFiscalFactory.h"
#include "notafiscal/TMov_NotaFiscal.h"

// A supplier's NF-e up to its header: the checks before anything is written, the
// supplier and carrier registered on the way, the entry CFOPs and the header itself.

namespace {

class ImportacaoTerceiros : public BaseImportacaoNFe {
protected:
    // Takes ownership of the raw pointer the factory returns. The static_cast is not checked, so
    // it relies on this type constant giving this class, which a later test confirms with a
    // dynamic_cast. Order type 301 is set for all callers; a test that needs another sets it
    // again.
    std::unique_ptr<TOtr_NfeXmlToNotaFiscalEmissaoTerceiros> Importador(const QString &pArquivo)
    {
        std::unique_ptr<TOtr_NfeXmlToNotaFiscalEmissaoTerceiros> i(
            static_cast<TOtr_NfeXmlToNotaFiscalEmissaoTerceiros *>(
                TOtr_NfeXmlToNotaFiscalFactory::getInstance(TpImpXml_EmissaoTerceiros)));
        i->SetFileName(pArquivo);
        i->SetTipoPedidoID(301);
        return i;
    }
    // The header as the candidate products screen sees it, and the list's rows.
    QHash<QString, Variant> FCabecalho;
    // Remains -1 when the list screen is never called, unlike 0 for a list without rows.
    int FItens = -1;
    // Replaces the product list screen with a probe. The header is still unsaved at that moment,
    // so it is copied from the importer's own dataset and not queried. The value of pConfirmar
    // becomes the screen's answer, and false stops the import there.
    void CapturarCabecalho(TOtr_NfeXmlToNotaFiscalEmissaoTerceiros *i, bool pConfirmar)
    {
        // The importer is captured as a raw pointer, so it must be alive when the hook runs, and a
        // second importer needs its own call.
        TOtr_NotaFiscalVerificaListaProdutos::Tela() = [this, i, pConfirmar](TOtr_NotaFiscalVerificaListaProdutos *l) {
            for (const char *c : {"FK_EMPRESA", "FK_CADASTRO", "FK_TRANSPORTADORA", "FK_CFOP", "FK_TIPO_PEDIDO", "PLACA",
                                  "EMISSAO_TIPO", "CALCULO_TIPO", "MODELO_DOC_FISCAL", "NRO_NOTA", "SERIE", "ENTRADA_SAIDA",
                                  "FRETE_POR_CONTA", "DATA_COMPETENCIA", "DATA_SAIDA_ENTRADA"})
                FCabecalho.insert(S(c), i->FMov_NotaFiscal->Campo(S(c))->AsVariant());
            FItens = l->TmpDtSetItem->RecordCount();
            return pConfirmar;
        };
    }
    // Turns a CFOP into its table ID, because the header stores the ID.
    qint32 CfopId(const char *c) { return Inteiro(Valor(S("select ID from CFOP where CFOP = '%1'").arg(S(c)))); }
};

TEST_F(ImportacaoTerceiros, RegistraFornecedorETransportadoraEChegaAoCabecalho)
{
    auto i = Importador(Documento(S("nota.xml"), 3));
    CapturarCabecalho(i.get(), false);
    // Cancelling at the list is enough here: by then the parties are registered and the header is
    // filled, while the invoice is not written.
    EXPECT_EQ(MensagemDe([&] { i->Execute(); }), S("Importação cancelada pelo usuário!"));
    EXPECT_EQ(FItens, 3);
    // The register holds the CNPJ with its punctuation, so the query has to use that form.
    const qint32 lFornecedor = Inteiro(Valor(S("select ID from CADASTRO where CNPJ_CPF = '11.222.333/0001-81'")));
    const qint32 lTransportadora = Inteiro(Valor(S("select ID from CADASTRO where CNPJ_CPF = '22.233.344/0001-83'")));
    ASSERT_NE(lFornecedor, 0);
    ASSERT_NE(lTransportadora, 0);
    EXPECT_EQ(Texto(Valor(S("select CHK_FORNECEDOR from CADASTRO where ID = %1").arg(lFornecedor))), S("S"));
    EXPECT_EQ(Texto(Valor(S("select CHK_TRANSPORTADORA from CADASTRO where ID = %1").arg(lTransportadora))), S("S"));
    EXPECT_EQ(Inteiro(Valor(S("select CONTRIBUINTE_ICMS from CADASTRO where ID = %1").arg(lFornecedor))), 1);
    EXPECT_EQ(Texto(Valor(S("select CIDADE from CADASTRO_ENDERECO where FK_CADASTRO = %1").arg(lFornecedor))),
              S("SAO PAULO"));
    EXPECT_EQ(Inteiro(FCabecalho.value(S("FK_EMPRESA"))), 21);
    EXPECT_EQ(Inteiro(FCabecalho.value(S("FK_CADASTRO"))), lFornecedor);
    EXPECT_EQ(Inteiro(FCabecalho.value(S("FK_TRANSPORTADORA"))), lTransportadora);
    // The supplier's exit CFOP 5102 becomes the entry CFOP 1102.
    EXPECT_EQ(Inteiro(FCabecalho.value(S("FK_CFOP"))), CfopId("1102"));
    EXPECT_EQ(Inteiro(FCabecalho.value(S("FK_TIPO_PEDIDO"))), 301);
    EXPECT_EQ(Texto(FCabecalho.value(S("PLACA"))), S("ABC-1234"));
    EXPECT_EQ(Inteiro(FCabecalho.value(S("EMISSAO_TIPO"))), 1);
    EXPECT_EQ(Inteiro(FCabecalho.value(S("CALCULO_TIPO"))), 1);
    EXPECT_EQ(Inteiro(FCabecalho.value(S("MODELO_DOC_FISCAL"))), 24);
    EXPECT_EQ(Inteiro(FCabecalho.value(S("NRO_NOTA"))), 1001);
    EXPECT_EQ(Texto(FCabecalho.value(S("ENTRADA_SAIDA"))), S("E"));
    EXPECT_EQ(Inteiro(FCabecalho.value(S("FRETE_POR_CONTA"))), 1);
    EXPECT_FALSE(Vazio(FCabecalho.value(S("DATA_COMPETENCIA"))));
    // The parties stay; the invoice is not written.
    EXPECT_EQ(Contar(S("select count(*) from NOTA_FISCAL")), 0);
    // A second run finds them instead of registering them again.
    auto j = Importador(i->FileName());
    // Without this the probe would still read the first importer's header.
    CapturarCabecalho(j.get(), false);
    // The same cancellation is raised again; the call only absorbs it, as the counts are what
    // matters now.
    MensagemDe([&] { j->Execute(); });
    EXPECT_EQ(Contar(S("select count(*) from CADASTRO where CNPJ_CPF = '11.222.333/0001-81'")), 1);
    EXPECT_EQ(j->FornecedorID(), lFornecedor);
}

TEST_F(ImportacaoTerceiros, DestinatarioQueNaoEEmpresaRecusadoAntesDeCadastrar)
{
    // The lambda changes the document before it is written, so the recipient matches no company in
    // the system.
    auto i = Importador(Documento(S("outra.xml"), 1, [](TNFe &N) {
        N.Dest.CNPJCPF = S("55566677000183");
        N.Dest.xNome = S("OUTRA EMPRESA");
    }));
    EXPECT_EQ(MensagemDe([&] { i->Execute(); }),
              S("A Empresa :OUTRA EMPRESA CNPJ:55566677000183\rNão foi encontrada no sistema!"));
    // Neither supplier nor carrier exists, which shows that the recipient is checked before the
    // parties are registered.
    EXPECT_EQ(Contar(S("select count(*) from CADASTRO where CNPJ_CPF in ('11.222.333/0001-81', '22.233.344/0001-83')")),
              0);
}

TEST_F(ImportacaoTerceiros, DocumentoJaImportadoRecusadoOuEntregueAoOnError)
{
    const QString lArquivo = Documento(S("nota.xml"));
    auto i = Importador(lArquivo);
    // The access key is not known beforehand, so the file is loaded once through the importer's
    // own component to read it.
    TNotasFiscais &n = i->FDoZu->NotasFiscais();
    n.LoadFromFile(lArquivo);
    const QString lChave = n.Items(0).NFe().procNFe.chNFe;
    ASSERT_EQ(lChave.size(), 44);
    // An earlier import is imitated by storing the key alone; the duplicate check needs no invoice
    // row.
    Executar(S("insert into NOTA_FISCAL_NFE (ID, CHAVE_ACESSO, XML_TIPO) values (1, '%1', 3)").arg(lChave));
    EXPECT_EQ(MensagemDe([&] { i->Execute(); }), S("Essa Nota Fiscal Eletronica já foi cadastrada no sistema !"));
    QString lRecebida;
    // With OnError assigned, Execute hands over the exception and returns 0 where it threw before.
    // The extra text names the key, which the message itself lacks.
    i->OnError = [&](QObject *, const Exception &E, const QString &pTexto) { lRecebida = E.Message() + S("|") + pTexto; };
    EXPECT_EQ(i->Execute(), 0);
    EXPECT_EQ(lRecebida, S("Essa Nota Fiscal Eletronica já foi cadastrada no sistema !|Nota Fiscal Eletronica já "
                           "cadastrada : ") + lChave);
    EXPECT_EQ(Contar(S("select count(*) from NOTA_FISCAL")), 0);
}

TEST_F(ImportacaoTerceiros, CfopFaltandoCanceladoParaAImportacao)
{
    // With 1102 gone, the supplier's 5102 has no entry counterpart and the dialog is asked for
    // one.
    Executar(S("delete from CFOP where CFOP = '1102'"));
    auto i = Importador(Documento(S("nota.xml"), 3));
    QStringList lPedidos;
    // The answer is a modal result: 2 cancels, and 1, used in the next test, confirms.
    TOtr_NfeXmlToNotaFiscalEmissaoTerceiros::DialogoCfopFaltando() = [&](const QStringList &l, QHash<QString, QString> &) {
        lPedidos = l;
        return 2;
    };
    bool lMostrou = false;
    // The assignment is intended: it records the call and answers true in one expression.
    TOtr_NotaFiscalVerificaListaProdutos::Tela() = [&](TOtr_NotaFiscalVerificaListaProdutos *) { return lMostrou = true; };
    EXPECT_EQ(MensagemDe([&] { i->Execute(); }), S("Operação Cancelada!"));
    // Three items of one supplier CFOP make one row.
    EXPECT_EQ(lPedidos, QStringList{S("5102")});
    // The CFOP question comes before the product list, so cancelling it means the list is never
    // reached.
    EXPECT_FALSE(lMostrou);
    EXPECT_EQ(Contar(S("select count(*) from NOTA_FISCAL")), 0);
}

TEST_F(ImportacaoTerceiros, CfopEscolhidoNoDialogoVaiParaCabecalho)
{
    Executar(S("delete from CFOP where CFOP = '1102'"));
    auto i = Importador(Documento(S("nota.xml"), 2));
    // The dialog answers through the hash, keyed by the supplier's CFOP: 5102 maps to 1403.
    TOtr_NfeXmlToNotaFiscalEmissaoTerceiros::DialogoCfopFaltando() = [](const QStringList &l, QHash<QString, QString> &d) {
        for (const QString &c : l)
            d.insert(c, S("1403"));
        return 1;
    };
    CapturarCabecalho(i.get(), false);
    MensagemDe([&] { i->Execute(); });
    EXPECT_EQ(Inteiro(FCabecalho.value(S("FK_CFOP"))), CfopId("1403"));
    // The chosen CFOP is also written over the 5102 of both items in the loaded document, not just
    // in the header.
    for (int k = 0; k < 2; ++k)
        EXPECT_EQ(i->NFe().Det[k].Prod.CFOP, S("1403"));
}

TEST_F(ImportacaoTerceiros, SemTipoDePedidoTomaOPrimeiroDeCompra)
{
    auto i = Importador(Documento(S("nota.xml")));
    // Undoes the 301 set by Importador, so the importer has to find a type by itself.
    i->SetTipoPedidoID(0);
    CapturarCabecalho(i.get(), false);
    MensagemDe([&] { i->Execute(); });
    // The expected value is queried the same way, lowest ID among those with TIPO 1, so the test
    // does not depend on the seeded IDs.
    EXPECT_EQ(Inteiro(FCabecalho.value(S("FK_TIPO_PEDIDO"))),
              Inteiro(Valor(S("select first 1 ID from TIPO_PEDIDO where TIPO = 1 order by ID"))));
}

TEST_F(ImportacaoTerceiros, NotaComplementarSemItensNaoMostraALista)
{
    // A complementary invoice refers to the key of the one it completes.
    auto i = Importador(Documento(S("complementar.xml"), 1, [](TNFe &N) {
        N.Ide.finNFe = fnComplementar;
        N.Ide.NFref.New().refNFe = S("35240311222333000181550010000007891876543219");
    }));
    // The question about importing the items is answered with no.
    FSim = false;
    CapturarCabecalho(i.get(), false);
    // The probe would cancel the import if it were called, so a nonzero ID also shows that the
    // list was skipped and the invoice saved.
    const qint32 lNota = i->Execute();
    EXPECT_TRUE(FPerguntas.contains(S("Nota Complementar. Deseja Importar os itens da Nota?")));
    EXPECT_EQ(FItens, -1);
    // Header, totals and payments, no items.
    ASSERT_NE(lNota, 0);
    EXPECT_EQ(Contar(S("select count(*) from NOTA_FISCAL_ITEM where FK_NOTA_FISCAL = %1").arg(lNota)), 0);
    EXPECT_EQ(Contar(S("select count(*) from NOTA_FISCAL_PAGAMENTO where FK_NOTA_FISCAL = %1").arg(lNota)), 1);
}

TEST_F(ImportacaoTerceiros, ArquivoQueNaoENFeNemLeNemGrava)
{
    // Plain text and well-formed XML of another kind end in the same message; a path that does not
    // exist has its own.
    auto i = Importador(Gravar(S("texto.xml"), "isto nao e xml"));
    EXPECT_EQ(MensagemDe([&] { i->Execute(); }),
              S("Não foi possível abrir o arquivo XML, verifique se o mesmo é um arquivo válido!"));
    auto j = Importador(Gravar(S("outro.xml"), "<?xml version=\"1.0\"?><pedido><item/></pedido>"));
    EXPECT_EQ(MensagemDe([&] { j->Execute(); }),
              S("Não foi possível abrir o arquivo XML, verifique se o mesmo é um arquivo válido!"));
    auto k = Importador(QDir(FArquivos.path()).filePath(S("nao-existe.xml")));
    EXPECT_TRUE(MensagemDe([&] { k->Execute(); }).startsWith(S("Arquivo não encontrado")));
    // A file that cannot be read stays where it was.
    EXPECT_TRUE(QFileInfo::exists(i->FileName()));
    EXPECT_EQ(Contar(S("select count(*) from CADASTRO where CHK_FORNECEDOR = 'S'")), 0);
}

// The load step of every NF-e importer.
TEST_F(ImportacaoTerceiros, CarregarNormalizaPaisesPlacaEVersao)
{
    const QString lArquivo = Documento(S("nota.xml"), 1, [](TNFe &N) {
        // Blanks and an empty text both count as no country, and both become BRASIL on loading.
        N.Emit.EnderEmit.xPais = S("  ");
        N.Dest.EnderDest.xPais.clear();
        N.Transp.veicTransp.placa = S("ABC-1234");
    });
    auto i = Importador(lArquivo);
    // The qualified name bypasses the override, so just the base load step runs, with no checks or
    // writes to the database.
    i->TOtr_NfeXmlToNotaFiscal::Execute();
    EXPECT_EQ(i->NFe().Emit.EnderEmit.xPais, S("BRASIL"));
    EXPECT_EQ(i->NFe().Dest.EnderDest.xPais, S("BRASIL"));
    EXPECT_EQ(i->NFe().Transp.veicTransp.placa, S("ABC-1234"));
    EXPECT_EQ(i->FDoZu->Configuracoes().Geral().VersaoDF(), ve400);
    // The same document read as layout 3.10.
    QFile f(lArquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray x = f.readAll();
    const int lInf = x.indexOf("<infNFe");
    // The search starts at infNFe so that a versao attribute on an earlier element is not the one
    // changed. If it is absent, the result is -1 and the assertion below stops the test.
    const int lVersao = x.indexOf("versao=\"4.00\"", lInf);
    ASSERT_GT(lVersao, lInf);
    // The 13 characters replaced are the whole attribute, versao="4.00": six letters, the equals
    // sign and six for the quoted value.
    x.replace(lVersao, 13, "versao=\"3.10\"");
    // The same importer is used again, which shows that the version follows the last file loaded
    // and does not stick at 4.00.
    i->SetFileName(Gravar(S("v310.xml"), x));
    i->TOtr_NfeXmlToNotaFiscal::Execute();
    EXPECT_EQ(i->FDoZu->Configuracoes().Geral().VersaoDF(), ve310);
}

TEST_F(ImportacaoTerceiros, DocumentosReaisDaLeituraCarregam)
{
    // Beside this folder's own data, lexically: the folder has no data of its own.
    const QDir d(QDir::cleanPath(S("%1/../../../dfe/nfe/tests/data/leitura").arg(S(ZELNAR_TEST_DATA))));
    const QStringList lArquivos = d.entryList({S("*.xml")}, QDir::Files);
    // With no files the loop below would pass without checking anything.
    ASSERT_FALSE(lArquivos.isEmpty()) << d.absolutePath().toStdString();
    for (const QString &a : lArquivos) {
        // One of them is written with an "nfe:" prefix on every element.
        auto i = Importador(d.filePath(a));
        i->TOtr_NfeXmlToNotaFiscal::Execute();
        EXPECT_FALSE(i->NFe().Emit.EnderEmit.xPais.trimmed().isEmpty()) << a.toStdString();
        const QString p = i->NFe().Transp.veicTransp.placa;
        // A plate is either absent or hyphenated after three characters, as in ABC-1234, which
        // puts the hyphen at index 3. The empty test comes first because at(3) needs a character
        // there.
        EXPECT_TRUE(p.isEmpty() || p.at(3) == QLatin1Char('-')) << a.toStdString();
    }
}

struct CasoFabrica {
    const char *nome;
    int tipo;
    const char *mensagem;
};
// Types 0 and 2 are known but refused with a message of their own, while -1 and 3 fall outside the
// range and share the general one.
const CasoFabrica kFabrica[] = {
    {"tipo_3_invalido", 3, "Tipo de importação inválida!"},
    {"negativo_invalido", -1, "Tipo de importação inválida!"},
    {"emissao_propria_ainda_nao", 0, "A importação de XML de emissão própria ainda não está disponível."},
    {"sat_ainda_nao", 2, "A importação de XML do SAT ainda não está disponível."},
};
class Fabrica : public testing::TestWithParam<CasoFabrica> {};
TEST_P(Fabrica, RecusaOQueNaoCria)
{
    // An exception is expected; the delete releases the importer should one be returned after all.
    EXPECT_EQ(MensagemDe([] { delete TOtr_NfeXmlToNotaFiscalFactory::getInstance(GetParam().tipo); }),
              S(GetParam().mensagem));
}
INSTANTIATE_TEST_SUITE_P(Tipos, Fabrica, testing::ValuesIn(kFabrica),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(ImportacaoTerceiros, FabricaDaOImportadorDeTerceirosComSeusValoresIniciais)
{
    std::unique_ptr<TOtr_XmlToNotaFiscal> i(TOtr_NfeXmlToNotaFiscalFactory::getInstance(TpImpXml_EmissaoTerceiros));
    ASSERT_NE(dynamic_cast<TOtr_NfeXmlToNotaFiscalEmissaoTerceiros *>(i.get()), nullptr);
    EXPECT_FALSE(i->EmissaoPropriaOuSat());
    EXPECT_TRUE(i->ExibeManifestacao());
    // Joined with ||, so a single true among the four options fails the check.
    EXPECT_FALSE(i->GerarPedido() || i->MoverXmlImportado() || i->ImportaXMLVenda() || i->VinculaProdutoManual());
    EXPECT_EQ(i->TipoImportacaoProduto(), TpImp_cProd);
    // The factory leaves the order type at 0; the 301 seen in other tests comes from Importador.
    EXPECT_EQ(i->TipoPedidoID(), 0);
    EXPECT_TRUE(i->FMov_NotaFiscal->ImportandoDados());
}

TEST_F(ImportacaoTerceiros, CodigoDoProdutoPelaEscolha)
{
    auto i = Importador(Documento(S("nota.xml"), 1, [](TNFe &N) {
        // The two barcodes differ, so a mix-up between the commercial and the taxable one would
        // show.
        N.Det[0].Prod.cEAN = S("7891234567895");
        N.Det[0].Prod.cEANTrib = S("17891234567892");
    }));
    i->TOtr_NfeXmlToNotaFiscal::Execute();
    const std::pair<TTipoImportacaoProdXML, const char *> kCasos[] = {
        {TpImp_cProd, "P1"}, {TpImp_cEAN, "7891234567895"}, {TpImp_cEANTrib, "17891234567892"}, {TpImp_cProdFab, "P1"}};
    for (const auto &[t, c] : kCasos) {
        // Set after loading: the code is worked out at each call, so the source can change without
        // reading the file again. Both TpImp_cProd and TpImp_cProdFab give P1.
        i->SetTipoImportacaoProduto(t);
        EXPECT_EQ(i->GetCodigoProduto(0, 0), S(c)) << int(t);
    }
}

TEST_F(ImportacaoTerceiros, MoverXmlParaImportados)
{
    // The content need not be an NF-e, as moving does not parse it; the text just tells the first
    // file from the second.
    const QString lArquivo = Gravar(S("nota.xml"), "um");
    const QString lDestino = QDir(FArquivos.path()).filePath(S("Importados/nota.xml"));
    auto i = Importador(lArquivo);
    ASSERT_TRUE(i->MoverXML(lArquivo));
    EXPECT_FALSE(QFileInfo::exists(lArquivo));
    QFile f(lDestino);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("um"));
    // Closed before the next move, since some platforms refuse to replace an open file. Opening it
    // again by name then reads the new content.
    f.close();
    // A file of the same name there is replaced.
    Gravar(S("nota.xml"), "dois");
    ASSERT_TRUE(i->MoverXML(lArquivo));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("dois"));
    // The source was moved away by the previous call, so there is nothing left to move. A folder,
    // tried next, is refused as well.
    EXPECT_FALSE(i->MoverXML(lArquivo));
    EXPECT_FALSE(i->MoverXML(FArquivos.path()));
}

}  // namespace
