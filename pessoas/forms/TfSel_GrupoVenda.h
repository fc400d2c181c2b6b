#pragma once
#include <QtGlobal>

#include "TDataSet.h"
#include "TDataSource.h"
#include "pessoas/TCad_Cliente.h"
#include "uT_Modal.h"
#include "ui/cadastro/TDescricaoTela.h"

class TDBGrid;

// "Selecionar Grupo de Venda": after a seller's first save of a customer, the
// seller's sales groups; a click or Space marks a group, "Concluir" puts the
// customer into the marked ones. Only an administrator, or who may see every
// seller's customers, leaves it with Esc.
class TfSel_GrupoVenda : public TModal {
    Q_OBJECT
public:
    explicit TfSel_GrupoVenda(TComponent *AOwner, TAbsDataBase *pBase = nullptr);
    ~TfSel_GrupoVenda() override;

    qint32 ClienteID() const { return FClienteID; }
    void SetClienteID(qint32 pValor) { FClienteID = pValor; }
    TSel_GrupoVenda &Selecao() { return FSelecao; }
    QWidget *Controle(const QString &pNome) const;

    void FormShow(QObject *Sender) override;
    void DBGrd_SelecaoCellClick();
    void Btn_ImportarClick();

    // The picker TCad_Cliente asks for (installed by the folder's registration).
    static void Escolher(TCad_Cliente *pCliente, qint32 pClienteId);

private:
    void Carregar();

    TSel_GrupoVenda FSelecao;
    TDataSet FLista;
    TDataSource FFonte;
    qint32 FClienteID = 0;
    TConstrutorTela *FConstrutor = nullptr;
    TDBGrid *FGrade = nullptr;
};
