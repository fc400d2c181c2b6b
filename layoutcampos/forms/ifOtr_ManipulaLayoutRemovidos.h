#pragma once
#include <QList>
#include <QPointer>
#include <functional>

#include "TDataSet.h"
#include "TDataSource.h"
#include "TForm.h"

class TConstrutorTela;
class TDBGrid;

// "Itens Removidos": the fields the layout hides, one row each (its caption or
// name and whether it is a text or a field); "Exibir" (or Enter on the row)
// shows the chosen field again through the layout object's callback.
class TfOtr_ManipulaLayoutRemovidos : public TForm {
    Q_OBJECT
public:
    explicit TfOtr_ManipulaLayoutRemovidos(TComponent *pOwner, QWidget *pParent = nullptr);
    ~TfOtr_ManipulaLayoutRemovidos() override;

    const QList<QPointer<QWidget>> &ListaComponentes() const { return FListaComponentes; }
    // Takes the list and rebuilds the rows.
    void SetListaComponentes(const QList<QPointer<QWidget>> &pLista);
    std::function<void(QWidget *pComponente)> Exibir;

    // What a row shows for a control.
    static QString TextoDoItem(QWidget *pComponente);
    static QString TipoDoItem(QWidget *pComponente);

    QWidget *Controle(const QString &pNome) const;
    TDBGrid *Grade() const { return FGrade; }
    void ExibirClick();

protected:
    void DoShow() override;

private:
    QList<QPointer<QWidget>> FListaComponentes;
    TDataSet FLista;
    TDataSource FFonte;
    TConstrutorTela *FConstrutor = nullptr;
    TDBGrid *FGrade = nullptr;
};
