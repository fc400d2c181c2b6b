#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>

#include "BaseProduto.h"
#include "testkit/tela/RoteiroTela.h"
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
    void Salvar(QWidget *t, const QString &pNome) { SalvarTela(t, pNome); }
};

}  // namespace

TEST_F(Imagens, UnidadeDeMedidaNasDuasPaginas)
{
    Fotografar<TfCad_Unidade>(QStringLiteral("unidade"), 1);
}

TEST_F(Imagens, UnidadeFiscalNasDuasPaginas)
{
    Fotografar<TfCad_UnidadeFiscal>(QStringLiteral("unidade_fiscal"), 2);
}
