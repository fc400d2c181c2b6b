#include <gtest/gtest.h>

#include "BaseEnvioSefaz.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TDOZuNFe.h"
#include "TNotasFiscais.h"

// Letters beyond ASCII in the document's free text: written once as UTF-8 (accents removed,
// as the installation asks, the ordinal and degree signs kept), signed, stored and read back
// with the signature still matching, checked by xmlsec1 at each step.

namespace {

struct CasoTexto {
    const char *nome;
    const char *observacao;
    const char *escrito;  // as infCpl carries it
};

const CasoTexto kTextos[] = {
    {"ordinal_masculino", "Pedido Nº 12", "Pedido Nº 12"},
    {"ordinal_feminino", "1ª via do cliente", "1ª via do cliente"},
    {"cedilha", "Prestação de serviço", "Prestacao de servico"},
    {"til", "Entrega em São João", "Entrega em Sao Joao"},
    {"agudo", "Café e açúcar", "Cafe e acucar"},
    {"grau", "Conservar a 5°C", "Conservar a 5°C"},
};

void PrintTo(const CasoTexto &c, std::ostream *os) { *os << c.nome; }

class TextoNaoAscii : public BaseEnvioSefaz, public testing::WithParamInterface<CasoTexto> {};

}  // namespace

// An offline NFC-e: signed and kept without sending, then read back to be sent later.
TEST_P(TextoNaoAscii, NFCeOffLineAssinadaGuardadaERelida)
{
    const CasoTexto &c = GetParam();
    const qint32 n = NotaPadrao();
    FazerNFCe(n);
    Executar(S("update NOTA_FISCAL set NFE_FORMA_EMISSAO = 7, CONTIGENCIA_MOTIVO = 'SEM INTERNET NA LOJA', OBSERVACAO_1 = '%1' where ID = %2")
                 .arg(QString::fromUtf8(c.observacao))
                 .arg(n));
    ASSERT_EQ(Emitir(n), S("<sem erro>")) << FAvisos.join(S(" | ")).toStdString();
    EXPECT_EQ(Fake.ChavesAutorizadas().size(), 0);

    // The stored bytes as they are, as the store hands them to a later sending.
    QByteArray lXml;
    {
        TAbsQuery q(FBase->Transaction());
        FBase->Transaction()->StartTransaction();
        q.SQL().SetText(S("select XML_ARQUIVO from NOTA_FISCAL_NFE where FK_NOTA_FISCAL = %1 and XML_TIPO = 14").arg(n));
        q.Open();
        if (!q.Eof())
            lXml = q.FieldByName(S("XML_ARQUIVO")).AsBytes();
        q.Close();
        FBase->Transaction()->Commit();
    }
    ASSERT_FALSE(lXml.isEmpty());
    const qsizetype i = lXml.indexOf("<infCpl>");
    ASSERT_GE(i, 0);
    const QByteArray lInfCpl = lXml.mid(i, lXml.indexOf("</infCpl>") - i);
    EXPECT_TRUE(lInfCpl.endsWith(QByteArray(c.escrito))) << lInfCpl.constData();
    // "Â" is what a second conversion of a UTF-8 letter leaves.
    EXPECT_FALSE(lXml.contains("\xC3\x82")) << lInfCpl.constData();
    EXPECT_EQ(Xmlsec1Erros(lXml).toStdString(), "");

    // Read back as the contingency sending reads it: the same bytes, the signature intact.
    std::unique_ptr<TDOZuNFe> lOutro(TDOZuDFe::Create<TDOZuNFe>());
    ASSERT_TRUE(lOutro->NotasFiscais().LoadFromString(lXml));
    NotaFiscal &lRelida = lOutro->NotasFiscais().Items(0);
    EXPECT_EQ(lRelida.NFe().InfAdic.infCpl.right(int(QString::fromUtf8(c.escrito).size())), QString::fromUtf8(c.escrito));
    EXPECT_EQ(Xmlsec1Erros(lRelida.XMLOriginal()).toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(Emissao, TextoNaoAscii, testing::ValuesIn(kTextos),
                         [](const auto &info) { return std::string(info.param.nome); });

