#include <gtest/gtest.h>

#include "BaseEnvioSefaz.h"

// Cancelling issued documents at the fake authority by event: the registered event stored as
// the cancelled XML, the existing cancellation recovered on a duplicate, and the refusals
// before anything is sent.

namespace {

class Cancelamento : public BaseEnvioSefaz {
protected:
    QString Cancelar(QList<qint32> pNotas, const QString &pJustificativa,
                     TNFCancelamentoTipo pTipo = NFCancTp_Normal, qint32 pRef = 0)
    {
        for (qint32 n : pNotas)
            Driver().NotaAdd(n);
        return Erro([&] { Driver().Cancelar(pJustificativa, pTipo, pRef); });
    }
    QByteArray Cancelado(qint32 pNota, int pTipo = 1)
    {
        return Valor(S("select XML_ARQUIVO from NOTA_FISCAL_NFE where FK_NOTA_FISCAL = %1 and XML_TIPO = %2")
                         .arg(pNota)
                         .arg(pTipo))
            .AsString()
            .toUtf8();
    }
};

QString VerificarEvento(const QByteArray &pXml)
{
    return ChecarArquivo(pXml, S("xmlsec1"),
                         {S("--verify"), S("--id-attr:Id"), S("http://www.portalfiscal.inf.br/nfe:infEvento"),
                          S("--trusted-pem"), TTestCertificates::Padrao().CAArquivo()});
}

}  // namespace

// An authorised NF-e cancelled: the authority registers the event, the signed event with its
// answer is stored as kind 1 with the event's protocol; a second cancellation meets 573,
// fetches the existing event and takes its justification.
TEST_F(Cancelamento, NFeCanceladaEDuplicidadeRecuperaOEvento)
{
    const qint32 n = NotaPadrao();
    ASSERT_EQ(Emitir(n), S("<sem erro>"));
    const QString lChave = Fake.ChavesAutorizadas().first();
    ASSERT_EQ(Cancelar({n}, S("CLIENTE DESISTIU DA COMPRA")), S("<sem erro>"));
    EXPECT_EQ(Fake.ChavesCanceladas(), QStringList{lChave});
    EXPECT_EQ(Fake.Problemas(), QStringList());
    const QByteArray lXml = Cancelado(n);
    ASSERT_FALSE(lXml.isEmpty());
    EXPECT_TRUE(lXml.contains("<tpEvento>110111</tpEvento>")) << lXml.left(300).constData();
    EXPECT_TRUE(lXml.contains("<xJust>CLIENTE DESISTIU DA COMPRA</xJust>"));
    EXPECT_TRUE(lXml.contains("<cStat>135</cStat>"));
    EXPECT_EQ(VerificarEvento(lXml).toStdString(), "");
    EXPECT_FALSE(Valor(S("select PROTOCOLO_AUTORIZACAO from NOTA_FISCAL_NFE where FK_NOTA_FISCAL = %1 and XML_TIPO = 1")
                           .arg(n))
                     .AsString()
                     .isEmpty());
    EXPECT_TRUE(Driver().NotasId().isEmpty());

    // Already cancelled: the stored row is replaced by the authority's event, whose
    // justification the invoice takes.
    Executar(S("delete from NOTA_FISCAL_NFE where FK_NOTA_FISCAL = %1 and XML_TIPO = 1").arg(n));
    ASSERT_EQ(Cancelar({n}, S("OUTRA JUSTIFICATIVA QUALQUER")), S("<sem erro>"));
    EXPECT_TRUE(Cancelado(n).contains("<xJust>CLIENTE DESISTIU DA COMPRA</xJust>"));
    EXPECT_EQ(Coluna(n, "CANCELAMENTO_JUSTIFICATIVA"), S("CLIENTE DESISTIU DA COMPRA"));
    EXPECT_EQ(Fake.ChavesCanceladas().size(), 1);
}

// Refusals before anything reaches the authority, and the answers it refuses.
TEST_F(Cancelamento, RecusasComSuasMensagens)
{
    const qint32 lNFCe = NotaPadrao(10, 1001);
    FazerNFCe(lNFCe);
    ASSERT_EQ(Emitir(lNFCe), S("<sem erro>"));
    EXPECT_TRUE(Cancelar({lNFCe}, S("CURTA DEMAIS 1")).contains(S("Justificativa inválida! Insira ao menos 15 caracteres.")));
    EXPECT_TRUE(Cancelar({lNFCe}, S("CLIENTE DESISTIU"), NFCancTp_Substituicao, 0)
                    .contains(S("É necessário inserir a nota substituita para o cancelamento por substituição!")));
    EXPECT_EQ(Fake.Eventos(), 0);
    Fake.SetRejeicaoEvento(501, S("Rejeicao: Prazo de cancelamento superior ao previsto na Legislacao"));
    const QString lErro = Cancelar({lNFCe}, S("CLIENTE DESISTIU DA COMPRA"));
    EXPECT_TRUE(lErro.contains(S("Erro ao tentar cancelar Nota Nro:"))) << lErro.toStdString();
    EXPECT_TRUE(lErro.contains(S("Erro ao enviar o Cancelamento: 501 - Rejeicao: Prazo de cancelamento"))) << lErro.toStdString();
    EXPECT_EQ(Cancelado(lNFCe, 15), QByteArray());
    // Registered with another status: an NFC-e stores kind 15.
    Fake.SetRejeicaoEvento(0, QString());
    Fake.SetStatusEventoRegistrado(155);
    ASSERT_EQ(Cancelar({lNFCe}, S("CLIENTE DESISTIU DA COMPRA")), S("<sem erro>"));
    EXPECT_TRUE(Cancelado(lNFCe, 15).contains("<cStat>155</cStat>"));
}

// Of two queued invoices the first has no authorised document: the second is still
// cancelled, and the first one's error comes at the end.
TEST_F(Cancelamento, PrimeiraFalhaSegundaCancelada)
{
    const qint32 a = NotaPadrao(10, 1001);
    const qint32 b = NotaPadrao(11, 1002);
    ASSERT_EQ(Emitir(b), S("<sem erro>"));
    const QString lErro = Cancelar({a, b}, S("CLIENTE DESISTIU DA COMPRA"));
    EXPECT_TRUE(lErro.startsWith(S("\rErro ao tentar cancelar Nota Nro:"))) << lErro.toStdString();
    EXPECT_TRUE(lErro.contains(S("XML da Nota Fiscal não Encontrado !")));
    EXPECT_EQ(lErro.count(S("Erro ao tentar cancelar")), 1);
    EXPECT_FALSE(Cancelado(b).isEmpty());
    EXPECT_EQ(Fake.ChavesCanceladas().size(), 1);
}

// The invoice canceller with its SEFAZ step: the authorised NF-e ends cancelled at the
// authority and in the database in one commit; a refusal of the authority leaves the
// invoice as it was.
TEST_F(Cancelamento, CanceladoraComOPassoDaSefaz)
{
    TOtr_NotaFiscalCancelar::CancelarNaSefaz() = &TExp_NotaFiscalEletronica::CancelarDaCanceladora;
    const auto lCancelar = [&](qint32 pNota) {
        std::unique_ptr<TOtr_NotaFiscalCancelar> c(TBase::Create<TOtr_NotaFiscalCancelar>(nullptr));
        c->SetNotaFiscalID(pNota);
        c->SetJustificativa(S("CLIENTE DESISTIU DA COMPRA"));
        return Erro([&] { c->Execute(true, true); });
    };
    const qint32 a = NotaPadrao(10, 1001);
    const qint32 b = NotaPadrao(11, 1002);
    ASSERT_EQ(Emitir(a), S("<sem erro>"));
    ASSERT_EQ(Emitir(b), S("<sem erro>"));
    Fake.SetRejeicaoEvento(501, S("Rejeicao: Prazo de cancelamento superior ao previsto na Legislacao"));
    const QString lRecusa = lCancelar(a);
    EXPECT_TRUE(lRecusa.contains(S("Erro ao enviar o Cancelamento: 501"))) << lRecusa.toStdString();
    EXPECT_EQ(Coluna(a, "STATUS"), S("1"));
    EXPECT_GT(Inteiro(S("select count(*) from NOTA_FISCAL_ITEM where FK_NOTA_FISCAL = %1").arg(a)), 0);
    EXPECT_EQ(Cancelado(a), QByteArray());
    Fake.SetRejeicaoEvento(0, QString());
    ASSERT_EQ(lCancelar(b), S("<sem erro>"));
    EXPECT_EQ(Coluna(b, "STATUS"), S("2"));
    EXPECT_EQ(Coluna(b, "CANCELAMENTO_JUSTIFICATIVA"), S("CLIENTE DESISTIU DA COMPRA"));
    EXPECT_TRUE(Cancelado(b).contains("<tpEvento>110111</tpEvento>"));
    EXPECT_EQ(Fake.ChavesCanceladas().size(), 1);
    // Without the step an authorised document is refused, as before.
    TOtr_NotaFiscalCancelar::CancelarNaSefaz() = {};
    EXPECT_TRUE(lCancelar(a).contains(S("precisa ser enviado à SEFAZ"))) << lCancelar(a).toStdString();
    EXPECT_EQ(Coluna(a, "STATUS"), S("1"));
}
