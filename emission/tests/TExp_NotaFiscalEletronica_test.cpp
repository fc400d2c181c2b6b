/*
 * Checks the NF-e driver from its queue to the signed XML. The invoice tests seed a row with
 * NotaPadrao, change it where a refusal is wanted, then build it through Montar or Gerar and read
 * the component reached by DoZuNFE(). Errors come back as text: Erro yields "<sem erro>" on
 * success, Gerar an empty string. The last two tests need no invoice and follow component states
 * to their text and to OnProgress.
 */
#include <gtest/gtest.h>

#include "BaseNotaEmissao.h"
#include "danfe/TDOZuNFeDANFERelatorio.h"

// The driver's life: its queue, the component it configures with the DANFE attached, the
// data sets of one invoice and the progress texts of the component's states.

using namespace EmissaoTeste;

namespace {

class Emissor : public BaseNotaEmissao {};

TEST_F(Emissor, FilaIgnoraZeroEEsvaziaDepoisDeMontar)
{
    const qint32 n = NotaPadrao();
    TExp_NotaFiscalEletronica &d = Driver();
    // Zero is dropped both on an empty queue and after a real id, so the queue ends as {n}, not
    // {n, 0}.
    d.NotaAdd(0);
    EXPECT_TRUE(d.NotasId().isEmpty());
    d.NotaAdd(n);
    d.NotaAdd(0);
    EXPECT_EQ(d.NotasId(), QList<qint32>{n});
    ASSERT_EQ(Erro([&] { d.Montar(); }).toStdString(), "<sem erro>");
    // Montar empties the queue while the built invoice stays in the component, where the checks
    // below find it.
    EXPECT_TRUE(d.NotasId().isEmpty());
    ASSERT_EQ(d.DoZuNFE()->NotasFiscais().Count(), 1);
    const QByteArray lXml = d.DoZuNFE()->NotasFiscais().Items(0).XMLAssinado();
    EXPECT_EQ(XmllintErros(lXml).toStdString(), "");
    EXPECT_EQ(Xmlsec1Erros(lXml).toStdString(), "");
}

TEST_F(Emissor, ComponenteConfiguradoPelaEmpresaDaNotaComDanfeAnexado)
{
    const qint32 n = NotaPadrao();
    ASSERT_EQ(Gerar(n), QString());
    TDOZuNFe *c = Driver().DoZuNFE();
    // The link must hold both ways: the component knows its DANFE and the DANFE its component.
    EXPECT_EQ(c->DANFE(), Driver().Danfe());
    EXPECT_EQ(Driver().Danfe()->DOZuNFe(), c);
    EXPECT_EQ(c->Configuracoes().Geral().ModeloDF(), moNFe);
    EXPECT_EQ(c->Configuracoes().WebServices().Ambiente(), taHomologacao);
    EXPECT_EQ(Driver().NotaFiscalModelo(), NFMod_Nota_Fiscal_Eletronica);
    EXPECT_EQ(Driver().GetEmpresaNota(n), 21);
}

TEST_F(Emissor, NotaSemEmpresaEModeloIncompativelRecusados)
{
    const qint32 n = NotaPadrao();
    EXPECT_EQ(Erro([&] { Driver().GetEmpresaNota(999); }), S("Nota Fiscal ID:999 não possui empresa valida!"));
    // The row changes before Gerar, which takes the model from the database; the refusal must
    // leave no invoice in the component.
    Executar(QStringLiteral("update NOTA_FISCAL set MODELO_DOC_FISCAL = 0 where ID = %1").arg(n));
    EXPECT_EQ(Gerar(n), S(TExp_NotaFiscalEletronica::kModeloIncompativel));
    EXPECT_EQ(Driver().DoZuNFE()->NotasFiscais().Count(), 0);
}

TEST_F(Emissor, ClienteInexistenteRecusado)
{
    const qint32 n = NotaPadrao();
    Executar(QStringLiteral("update NOTA_FISCAL set FK_CADASTRO = 9999 where ID = %1").arg(n));
    EXPECT_EQ(Gerar(n), S(TExp_NotaFiscalEletronica::kClienteNaoEncontrado));
}

TEST(DriverStatus, TextoDeCadaEstadoDoComponente)
{
    // The last entry casts 200, a value with no text of its own, to reach the fallback "Status
    // indefinido".
    const std::pair<TStatusDOZuNFe, const char *> kCasos[] = {
        {stIdle, "Aguardando"},
        {stNFeStatusServico, "Verificando status do servico..."},
        {stNFeRecepcao, "Enviando dados do Documento Fiscal..."},
        {stNFeRetRecepcao, "Recebendo dados do Documento Fiscal..."},
        {stNFeConsulta, "Consultando o Documento Fiscal..."},
        {stNFeCancelamento, "Enviando cancelamento do Documento Fiscal..."},
        {stNFeInutilizacao, "Enviando pedido de Inutilização..."},
        {stNFeRecibo, "Consultando Recibo de Lote..."},
        {stNFeCadastro, "Consultando Cadastro..."},
        {stNFeEmail, "Enviando Email..."},
        {stNFeCCe, "Enviando Carta de Correção..."},
        {stNFeEvento, "Enviando Evento do Documento Fiscal..."},
        {stConsNFeDest, "Consultando Documento Fiscal do Destinatario..."},
        {stDownloadNFe, "Download do XML..."},
        {stAdmCSCNFCe, "Conectando ao WebService de Administracao de CSC"},
        {stDistDFeInt, "Conectando ao WebService de Distribuição de Documentos"},
        {stEnvioWebService, "Enviando ao WebService"},
        {TStatusDOZuNFe(200), "Status indefinido"},
    };
    for (const auto &[s, t] : kCasos)
        EXPECT_EQ(TExp_NotaFiscalEletronica::MensagemStatus(s), S(t)) << int(s);
}

TEST_F(Emissor, MudancaDeEstadoChegaAoProgresso)
{
    QStringList lMensagens;
    TExp_NotaFiscalEletronica &d = Driver();
    d.OnProgress = [&](QObject *, const QString &m, int p, int x, TProgressOperacao o) {
        // Each call becomes one string, so a single comparison checks text, numbers and order; a
        // state change reports zeros, as in "Aguardando|0|0|0".
        lMensagens << QStringLiteral("%1|%2|%3|%4").arg(m).arg(p).arg(x).arg(int(o));
    };
    d.DoZuNFE()->SetStatus(stNFeConsulta);
    d.DoZuNFE()->SetStatus(stIdle);
    EXPECT_EQ(lMensagens, (QStringList{S("Consultando o Documento Fiscal...|0|0|0"), S("Aguardando|0|0|0")}));
}

}  // namespace
