#include <gtest/gtest.h>

#include "BaseEnvioSefaz.h"
#include "TAbsTransaction.h"
#include "TNotasFiscais.h"
#include "enums/TStatusControleProcessoVenda.h"

// Storing the issued document: the kind of row by model and status, the order's billing step,
// and the invoice whose authorisation was not confirmed.

namespace {

// The storing step is the driver's own: reached here through a subclass.
class TGravadorXML : public TExp_NotaFiscalEletronica {
public:
    using TExp_NotaFiscalEletronica::TExp_NotaFiscalEletronica;
    using TExp_NotaFiscalEletronica::GravarXML;
};

struct CasoGravar {
    const char *nome;
    bool nfce;
    int modelo;  // as GravarXML is given it
    TNotaFiscalStatus status;
    int tipo;  // the stored row's XML_TIPO; -1 when nothing is stored
    const char *erro;
    int passo;  // the order's billing step status afterwards; -1 when not looked at
};

const CasoGravar kCasos[] = {
    {"nfe_emitida", false, 55, NtSt_Impresso, 0, "", TSitCtrlPrVn_Finalizado},
    {"nfe_denegada", false, 55, NtSt_Denegado, 4, "", TSitCtrlPrVn_EmErro},
    {"nfce_emitida", true, 65, NtSt_Impresso, 14, "", TSitCtrlPrVn_Finalizado},
    {"nfce_denegada", true, 65, NtSt_Denegado, 17, "", TSitCtrlPrVn_EmErro},
    // Stored, the step in error, then the operator is told the document was not confirmed.
    {"nfe_nao_confirmada", false, 55, NtSt_Aguardando, 0,
     "NF-e não confirmada junto a receita, verifique através da chave de acesso a situação da nota fiscal!\r"
     "Por isso a NFE não foi enviada por e-mail para o cliente.",
     TSitCtrlPrVn_EmErro},
    {"modelo_invalido", false, 57, NtSt_Impresso, -1, "Modelo de Nota Fiscal Invalido!", -1},
};

void PrintTo(const CasoGravar &c, std::ostream *os) { *os << c.nome; }

class GravarXML : public BaseEnvioSefaz, public testing::WithParamInterface<CasoGravar> {};

}  // namespace

TEST_P(GravarXML, TipoPorModeloEStatus)
{
    const CasoGravar &c = GetParam();
    const qint32 n = NotaPadrao();
    if (c.nfce)
        FazerNFCe(n);
    auto *lGravador = TBase::Create<TGravadorXML>(nullptr);
    FDriver.reset(lGravador);
    lGravador->NotaAdd(n);
    ASSERT_EQ(Erro([&] { lGravador->Montar(); }), S("<sem erro>"));
    ASSERT_EQ(lGravador->DoZuNFE()->NotasFiscais().Count(), 1);
    const QString lChave = lGravador->DoZuNFE()->NotasFiscais().Items(0).NFe().infNFe.ID;

    TAbsTransaction *t = lGravador->Transaction();
    const QString lErro = Erro([&] {
        t->StartTransaction();
        try {
            lGravador->GravarXML(c.modelo, c.status, n);
        } catch (...) {
            // The transaction keeps what was stored before the raise, as the road's does.
            t->Commit();
            throw;
        }
        t->Commit();
    });
    EXPECT_EQ(lErro.toStdString(), *c.erro ? std::string(c.erro) : std::string("<sem erro>"));
    if (c.tipo < 0) {
        EXPECT_EQ(Guardado(n), QString());
    } else {
        EXPECT_EQ(Guardado(n), S("%1:").arg(c.tipo));
        EXPECT_TRUE(lChave.endsWith(
            Valor(S("select CHAVE_ACESSO from NOTA_FISCAL_NFE where FK_NOTA_FISCAL = %1").arg(n)).AsString()));
    }
    if (c.passo >= 0)
        EXPECT_EQ(Inteiro(S("select P.PROCESSO_STATUS from PEDIDO P join NOTA_FISCAL N on N.FK_PEDIDO = P.ID "
                            "where N.ID = %1")
                              .arg(n)),
                  c.passo);
}

INSTANTIATE_TEST_SUITE_P(Emissao, GravarXML, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });
