#pragma once
#include <functional>
#include <memory>

#include "TForm.h"
#include "relatorio/uTRel_ExploradorDinamico.h"
#include "relatorio/uTRel_VisualizadorDinamico.h"

class QTableWidget;
class QTreeWidget;
class TfRel_DesignerDinamico;

// The report explorer ("Gerador de Relatórios"): the store's folders (new,
// rename) and their reports (new, design, rename, to the recycle bin and
// back), each report opened in the designer. Opened from the menu on the
// default database, or by GeradorLayout on the database and with the model,
// customer and catalogue entry it is given. Keys: Ctrl+N new folder, Ctrl+F2
// rename folder, Ins new report, Enter design, F2 rename, Del recycle bin,
// F8 preview, Esc closes.
class TfRel_VisualizadorDinamico : public TForm {
    Q_OBJECT
public:
    explicit TfRel_VisualizadorDinamico(TComponent *AOwner);
    TfRel_VisualizadorDinamico(TComponent *AOwner, const TRel_VisualizadorDinamico::TPedidoGerador &pPedido);
    ~TfRel_VisualizadorDinamico() override;

    TRel_ExploradorDinamico &Explorador() { return *FExplorador; }
    qint32 PastaAtual() const;
    qint32 ItemAtual() const;
    bool MostrandoLixeira() const;
    void Atualizar();
    void SelecionarPasta(qint32 pPasta);
    void SelecionarItem(qint32 pItem);

    void NovaPasta();
    void RenomearPasta();
    void NovoRelatorio();
    void Desenhar();
    void RenomearItem();
    void Lixeira();
    void Visualizar();
    // The designer on an item (0: a new report in the folder), shown modally;
    // the explorer's list follows what it saved.
    void AbrirDesigner(qint32 pItem, qint32 pPasta, const QString &pNome = QString(), const QString &pArquivo = QString());

    // The operator's name for a folder or a report; empty cancels. Tests answer it.
    using TPedirNome = std::function<QString(QWidget *pPai, const QString &pTitulo, const QString &pAtual)>;
    static TPedirNome &PedirNome();
    // How the designer is shown (tests drive it without a modal loop).
    using TMostrarDesigner = std::function<void(TfRel_DesignerDinamico *pDesigner)>;
    static TMostrarDesigner &MostrarDesigner();

    // The explorer and designer for the service's GeradorLayout, after the module check.
    static void Gerar(const TRel_VisualizadorDinamico::TPedidoGerador &pPedido);
    static bool Permitido();

protected:
    void DoShow() override;

private:
    void Construir();
    bool Tecla(int pKey, Qt::KeyboardModifiers pShift);

    std::unique_ptr<TAbsDataBase> FBasePropria;
    std::unique_ptr<TRel_ExploradorDinamico> FExplorador;
    QTreeWidget *FPastas = nullptr;
    QTableWidget *FItens = nullptr;
};
