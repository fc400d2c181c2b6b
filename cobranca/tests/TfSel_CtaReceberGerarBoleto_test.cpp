#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QTest>

#include "BaseGerarBoleto.h"
#include "TDtSetTemp.h"
#include "cobranca/forms/TfSel_CtaReceberGerarBoleto.h"
#include "testkit/tela/RoteiroTela.h"

namespace {

QString S(const char *p)
{
    return QString::fromUtf8(p);
}

class TelaRemessa : public GerarBoleto {
protected:
    std::unique_ptr<TfSel_CtaReceberGerarBoleto> Abrir()
    {
        auto t = std::make_unique<TfSel_CtaReceberGerarBoleto>(nullptr);
        t->resize(1100, 600);
        t->show();
        QApplication::setActiveWindow(t.get());
        QApplication::processEvents();
        return t;
    }
    int Marcadas(TfSel_CtaReceberGerarBoleto *t) { return t->Selecao()->SelecionadoCount(); }
};

// By keys: the company and its boleto account are the first ones, F5 lists the three
// instalments, Space ticks two of them, F6 writes the remittance and shows where; the third
// is listed again, waiting.
TEST_F(TelaRemessa, PeloTecladoListaMarcaEGeraARemessa)
{
    auto t = Abrir();
    auto *e = qobject_cast<QComboBox *>(t->Controle(S("CmbBox_Empresa")));
    e->setCurrentIndex(e->findText(S("21 - E1 COMERCIO NORMAL")));
    auto *c = qobject_cast<QComboBox *>(t->Controle(S("CmbBox_ContaCorrente")));
    ASSERT_EQ(c->count(), 2);  // Banco do Brasil and Itaú have a principal configuration
    c->setCurrentIndex(c->findText(S("341 - CONTA 341")));
    TocarPassos(t.get(), {{.tecla = Qt::Key_F5}});
    ASSERT_EQ(t->Selecao()->DtSet()->RecordCount(), 3);
    EXPECT_EQ(QApplication::focusWidget(), t->Controle(S("DBGrid_Parcelas")));
    TocarPassos(t.get(), {{.tecla = Qt::Key_Space}, {.tecla = Qt::Key_Down}, {.tecla = Qt::Key_Space}});
    EXPECT_EQ(Marcadas(t.get()), 2);
    SalvarTela(t.get(), S("TfSel_CtaReceberGerarBoleto"));
    TocarPassos(t.get(), {{.tecla = Qt::Key_F6}});
    ASSERT_FALSE(FAvisos.isEmpty());
    EXPECT_TRUE(FAvisos.last().startsWith(S("Arquivo Gerado em :") + FRemessa.path())) << FAvisos.last().toStdString();
    EXPECT_EQ(Inteiro(S("select count(*) from CNAB_LOTE_ITEM")), 2);
    EXPECT_EQ(FImpressora->Chamadas.size(), 1);
    EXPECT_EQ(t->Selecao()->DtSet()->RecordCount(), 1);

    // The sent ones, for a second copy: all three, the two sent ones ticked and printed again.
    qobject_cast<QComboBox *>(t->Controle(S("CmbBox_Situacao")))->setCurrentIndex(1);
    TocarPassos(t.get(), {{.tecla = Qt::Key_F5}});
    EXPECT_EQ(t->Selecao()->DtSet()->RecordCount(), 3);
    t->Selecao()->DtSet()->First();
    EXPECT_EQ(t->Selecao()->DtSet()->FieldByName(S("CNAB_STATUS"))->Text(), S("Retorno: Aguardando"));
    TocarPassos(t.get(), {{.foco = "DBGrid_Parcelas", .tecla = Qt::Key_Space}, {.tecla = Qt::Key_F7}});
    EXPECT_EQ(FImpressora->Chamadas.size(), 2);
    // As a second copy is printed in the stored file road: the boleto itself, not marked as a copy.
    EXPECT_EQ(FImpressora->Chamadas.last(), S("Imprimir 1001/1"));

    // Cancelling the batch by its number asks first.
    const qint32 lLote = Inteiro(S("select max(ID) from CNAB_LOTE"));
    QStringList lPerguntas;
    bool lResposta = false;
    TPortaMensagem::SetPerguntar([&](const QString &p, bool) {
        lPerguntas << p;
        return lResposta;
    });
    TocarPassos(t.get(), {{.foco = "Edt_Lote", .texto = QString::number(lLote).toUtf8().constData()},
                          {.tecla = Qt::Key_F9}});
    EXPECT_EQ(lPerguntas, QStringList({S("Deseja realmente cancelar o lote %1?").arg(lLote)}));
    EXPECT_EQ(Inteiro(S("select STATUS from CNAB_LOTE where ID = %1").arg(lLote)), 0);
    lResposta = true;
    TocarPassos(t.get(), {{.tecla = Qt::Key_F9}});
    EXPECT_EQ(Inteiro(S("select STATUS from CNAB_LOTE where ID = %1").arg(lLote)), 1);
    EXPECT_EQ(Inteiro(S("select count(*) from CONTA_PARCELA where CNAB_STATUS = 0")), 3);
    TPortaMensagem::SetPerguntar(nullptr);
}

}  // namespace
