#pragma once
#include <QList>

#include "TForm.h"

class TButton;
class TCheckBox;
class TRzButtonEdit;

// "Impressora Padrao": the printer this workstation uses by default for each
// kind of document, and whether that kind opens its preview first, kept in
// PESQUISA.INI (one section per kind, keys IMPRESSORA and VISUALIZA). Opened
// modally from the main window; it cannot be closed while editing.
class TfCfg_ImpressoraPadraoModal : public TForm {
    Q_OBJECT
public:
    explicit TfCfg_ImpressoraPadraoModal(TComponent *AOwner);
    ~TfCfg_ImpressoraPadraoModal() override;

    void Carregar();
    void Gravar();
    void HabilitaForm(bool pEnabled);
    // The print dialog for the edit numbered pTag (1 order ... 7 product label).
    void Btn_ButtonClick(int pTag);

    TButton *Btn_Editar = nullptr;
    TButton *Btn_Gravar = nullptr;
    TButton *Btn_Cancelar = nullptr;
    TRzButtonEdit *BtnEd_ImpPedido = nullptr;
    TRzButtonEdit *BtnEd_ImpNotaFiscal = nullptr;
    TRzButtonEdit *BtnEd_ImpEtiqueta = nullptr;
    TRzButtonEdit *BtnEd_ImpDeclaracaoConteudo = nullptr;
    TRzButtonEdit *BtnEd_ImpEtiquetaGondola = nullptr;
    TRzButtonEdit *BtnEd_ImpGeral = nullptr;
    TRzButtonEdit *BtnEd_ImpEtiquetaProduto = nullptr;
    TCheckBox *ChkBox_PreVisualizacaoPedido = nullptr;
    TCheckBox *ChkBox_PreVisualizacaoNFiscal = nullptr;
    TCheckBox *ChkBox_PreVisualizacaoEtiqueta = nullptr;
    TCheckBox *ChkBox_PreVisualizacaoDeclaracao = nullptr;
    TCheckBox *ChkBox_PreVisualizacaoGondola = nullptr;
    TCheckBox *ChkBox_PreVisualizacaoProduto = nullptr;

    // The printer names the print dialog offers; the system's queues unless a test sets them.
    static std::function<QStringList()> Impressoras;
    // The print dialog: the queue chosen, or empty when cancelled. A test may replace it.
    static std::function<QString(QWidget *pPai, const QStringList &pImpressoras)> EscolherImpressora;

private:
    struct TLinha {
        const char *Secao;
        TRzButtonEdit *Edit;
        TCheckBox *Check;  // none for the general printer
    };
    QList<TLinha> FLinhas;
};

extern TfCfg_ImpressoraPadraoModal *fCfg_ImpressoraPadraoModal;
