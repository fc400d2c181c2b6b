#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>

#include "BaseTelaNotaFiscal.h"
#include "Menus.h"
#include "notafiscal/TOtr_NotaFiscalEventos.h"
#include "notafiscal/TPortaEventosNotaFiscal.h"
#include "notafiscal/forms/TfMov_NotaFiscal.h"
#include "testkit/tela/RoteiroTela.h"

// Which fiscal events "Mais Opções" allows an invoice, from its status, model, issuer, stored
// XML, delivery events and distribution rows; and the menu itself on the screen.

namespace {

struct CasoEventos {
    const char *nome;
    const char *sql;       // run on the fixture's invoice (%1 its ID), statements split by ';'
    const char *esperado;  // the allowed ones: C letter, X cancellation, S substitution, E delivery, M manifestation
};

const CasoEventos kCasos[] = {
    {"aguardando_nenhum", "", ""},
    {"nfe_autorizada", "update NOTA_FISCAL set STATUS = 1 where ID = %1;"
                       "insert into NOTA_FISCAL_NFE (ID, FK_NOTA_FISCAL, XML_TIPO) values (1, %1, 0)",
     "CXE"},
    {"nfce_autorizada_so_cancelamentos", "update NOTA_FISCAL set STATUS = 1, MODELO_DOC_FISCAL = 33 where ID = %1;"
                                         "insert into NOTA_FISCAL_NFE (ID, FK_NOTA_FISCAL, XML_TIPO) values (1, %1, 14)",
     "XS"},
    {"impressa_sem_xml_so_entrega", "update NOTA_FISCAL set STATUS = 1 where ID = %1", "E"},
    {"entrega_cancelada_reabre", "update NOTA_FISCAL set STATUS = 1 where ID = %1;"
                                 "insert into NOTA_FISCAL_NFE (ID, FK_NOTA_FISCAL, XML_TIPO) values (1, %1, 0);"
                                 "insert into NOTA_FISCAL_COMP_ENT (ID, FK_NOTA_FISCAL, STATUS) values (1, %1, 2)",
     "CXE"},
    {"entrega_registrada_fecha", "update NOTA_FISCAL set STATUS = 1 where ID = %1;"
                                 "insert into NOTA_FISCAL_NFE (ID, FK_NOTA_FISCAL, XML_TIPO) values (1, %1, 0);"
                                 "insert into NOTA_FISCAL_COMP_ENT (ID, FK_NOTA_FISCAL, STATUS) values (1, %1, 1)",
     "CX"},
    {"cancelada_nenhum", "update NOTA_FISCAL set STATUS = 2 where ID = %1;"
                         "insert into NOTA_FISCAL_NFE (ID, FK_NOTA_FISCAL, XML_TIPO) values (1, %1, 0)",
     ""},
    {"terceiros_nunca_os_proprios", "update NOTA_FISCAL set STATUS = 1, EMISSAO_TIPO = 1 where ID = %1;"
                                    "insert into NOTA_FISCAL_NFE (ID, FK_NOTA_FISCAL, XML_TIPO) values (1, %1, 0)",
     ""},
    {"terceiros_recebida_manifesta", "update NOTA_FISCAL set STATUS = 1, EMISSAO_TIPO = 1 where ID = %1;"
                                     "insert into NOTA_FISCAL_NSU (ID, FK_NOTA_FISCAL, TIPO_DOCUMENTO) values (1, %1, 0)",
     "M"},
    {"terceiros_so_carta_recebida", "update NOTA_FISCAL set STATUS = 1, EMISSAO_TIPO = 1 where ID = %1;"
                                    "insert into NOTA_FISCAL_NSU (ID, FK_NOTA_FISCAL, TIPO_DOCUMENTO) values (1, %1, 2)",
     ""},
};

class EventosDaNota : public BaseTelaNotaFiscal, public testing::WithParamInterface<CasoEventos> {};

QString Letras(const TOtr_NotaFiscalEventos &e)
{
    return QString(e.CartaCorrecao ? "C" : "") + (e.Cancelamento ? "X" : "") + (e.CancelamentoSubstituicao ? "S" : "")
           + (e.Entrega ? "E" : "") + (e.Manifestacao ? "M" : "");
}

}  // namespace

TEST_P(EventosDaNota, Permitidos)
{
    for (const QString &c : QString::fromUtf8(GetParam().sql).split(u';', Qt::SkipEmptyParts))
        BaseTelaNotaFiscal::Executar(c.arg(Nota()));
    const int lTipo = Valor(QStringLiteral("select EMISSAO_TIPO from NOTA_FISCAL where ID = %1").arg(Nota())).AsInteger();
    EXPECT_EQ(Letras(TOtr_NotaFiscalEventos::Permitidos(Nota(), lTipo)), QString::fromUtf8(GetParam().esperado));
    EXPECT_EQ(Letras(TOtr_NotaFiscalEventos::Permitidos(0, 0)), QString());
}

INSTANTIATE_TEST_SUITE_P(TOtr_NotaFiscalEventos, EventosDaNota, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

// On the screen: the rows show while the events port offers their screens; from the search
// tab they are off, and without a main window that opens screens they stay off on the typing
// page too, whatever the invoice allows.
TEST_F(BaseTelaNotaFiscal, MaisOpcoesComAsLinhasDeEventos)
{
    TPortaEventosNotaFiscal &p = TPortaEventosNotaFiscal::Instancia();
    QList<qint32> lCartas;
    p.CartaCorrecao = [&lCartas](qint32 n) { lCartas << n; };
    Executar(QStringLiteral("update NOTA_FISCAL set STATUS = 1 where ID = %1").arg(Nota()));
    Executar(QStringLiteral("insert into NOTA_FISCAL_NFE (ID, FK_NOTA_FISCAL, XML_TIPO) values (1, %1, 0)").arg(Nota()));
    TfMov_NotaFiscal *t = nullptr;
    TPZ_Interface::CreateForm(t, wsNormal);
    QApplication::setActiveWindow(t);
    auto *lCarta = dynamic_cast<TMenuItem *>(t->FindComponent(QStringLiteral("CartadeCorreo1")));
    auto *lCancelamento = dynamic_cast<TMenuItem *>(t->FindComponent(QStringLiteral("Cancelamento1")));
    ASSERT_NE(lCarta, nullptr);
    ASSERT_NE(lCancelamento, nullptr);
    TocarPassos(t, {{.foco = "Btn_Pesquisar", .tecla = Qt::Key_Space},
                    {.foco = "Grade", .tecla = Qt::Key_Home},
                    {.foco = "MnBtn_Opcoes", .tecla = Qt::Key_Space}});
    EXPECT_TRUE(lCarta->Visible());
    EXPECT_FALSE(lCancelamento->Visible()) << "the cancellation screens are not offered";
    EXPECT_FALSE(lCarta->Enabled());
    TocarPassos(t, {{.tecla = Qt::Key_Escape},
                    {.foco = "PgCtrl_Cadastro", .tecla = Qt::Key_Right},
                    {.foco = "MnBtn_Opcoes", .tecla = Qt::Key_Space}});
    EXPECT_FALSE(lCarta->Enabled()) << "no main window opens the letter screen here";
    TocarPassos(t, {{.tecla = Qt::Key_Escape}});
    // Called all the same, the row hands the invoice to the letter screen's entry.
    t->CartadeCorreo1Click();
    EXPECT_EQ(lCartas, QList<qint32>{Nota()});
    EXPECT_TRUE(Erros.isEmpty()) << Erros.join(QStringLiteral("|")).toStdString();
    p.CartaCorrecao = {};
    delete t;
}
