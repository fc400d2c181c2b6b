#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>

#include "BaseProduto.h"
#include "TPZ_Interface.h"
#include "produto/forms/TfCad_Unidade.h"
#include "produto/forms/TfCad_UnidadeFiscal.h"

// Pictures of both screens on both pages, saved into the build folder to be
// looked at; and no caption of theirs is cut.

namespace {

class Imagens : public BaseProduto {
protected:
    template <class T>
    void Fotografar(const QString &pNome, int pId)
    {
        T *t = nullptr;
        TPZ_Interface::CreateForm(t, wsNormal);
        t->Pn_Comandos->show();
        t->Pesquisar();
        QApplication::processEvents();
        Salvar(t, pNome + QStringLiteral("_consulta"));
        t->getRegistro(pId, Variant());
        QApplication::processEvents();
        Salvar(t, pNome + QStringLiteral("_principal"));
        delete t;
    }
    void Salvar(QWidget *t, const QString &pNome)
    {
        EXPECT_TRUE(t->grab().save(QStringLiteral(ZELNAR_BUILD_DIR "/") + pNome + QStringLiteral(".png")));
        for (auto *l : t->findChildren<QLabel *>())
            if (l->isVisible() && !l->text().isEmpty())
                EXPECT_GE(l->width(), l->fontMetrics().horizontalAdvance(l->text())) << pNome.toStdString() << ": "
                                                                                      << l->text().toStdString();
        for (auto *b : t->findChildren<QAbstractButton *>())
            if (b->isVisible() && !b->text().isEmpty())
                EXPECT_GE(b->width(), b->fontMetrics().horizontalAdvance(b->text())) << pNome.toStdString() << ": "
                                                                                     << b->text().toStdString();
    }
};

}  // namespace

TEST_F(Imagens, UnidadeDeMedidaNasDuasPaginas)
{
    Fotografar<TfCad_Unidade>(QStringLiteral("tela_unidade"), 1);
}

TEST_F(Imagens, UnidadeFiscalNasDuasPaginas)
{
    Fotografar<TfCad_UnidadeFiscal>(QStringLiteral("tela_unidade_fiscal"), 2);
}
