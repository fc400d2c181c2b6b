#pragma once
#include <memory>

#include "relatorio/uTOtr_TransfereLayoutDinamico.h"
#include "enums/TRelatorioDinamicoModelo.h"
#include "uT_Modal.h"

class TConstrutorTela;
class TComboBox;
class TCustomLineEdit;
class TLabel;

// Imports a layout of the vendor's model database: the model (kind of
// printout), the company and genre folders steer the search of the layout;
// "Transferir Layout" copies it with its folders. Administrators only.
class TfOtr_TransfereLayoutDinamico : public TModal {
    Q_OBJECT
public:
    // pModelo: the model database's connection (taken over); without one the
    // settings' connection is made when the form is shown.
    explicit TfOtr_TransfereLayoutDinamico(TComponent *AOwner, std::unique_ptr<TAbsDataBase> pModelo = {});
    ~TfOtr_TransfereLayoutDinamico() override;

    // The 43 model names, by TRelatorioDinamicoModelo value.
    static const QStringList &NomesModelos();

    qint32 ModeloID() const { return FModeloID; }
    TRelatorioDinamicoModelo Modelo() const { return FModelo; }
    TTransfereLayoutDinamico &Transferencia();

    void CmbBox_ModeloExit();
    void CmbBox_EmpresaExit();
    void ShowPesquisa();
    void ExitShowPesquisa();
    virtual void Btn_TransfereClick();

protected:
    void DoShow() override;
    void keyPressEvent(QKeyEvent *AEvento) override;
    virtual bool FluxoRelatorio();
    virtual QString FiltroPesquisa(qint32 pGenero);
    QString Descricao(qint32 pID, qint32 pGenero);
    void Preparar();

    std::unique_ptr<TAbsDataBase> FZelnar_DB;
    std::unique_ptr<TTransfereLayoutDinamico> FTransfere;
    TRelatorioDinamicoModelo FModelo = TRDinTp_Todos;
    qint32 FModeloID = 0;
    TConstrutorTela *FConstrutor = nullptr;
    TComboBox *CmbBox_Modelo = nullptr;
    TComboBox *CmbBox_Empresa = nullptr;
    TComboBox *CmbBox_Genero = nullptr;
    TCustomLineEdit *BtnEd_Layout = nullptr;
    TLabel *Lbl_Layout = nullptr;
};

// The same for a dynamic report with its catalogue entry and filters; its
// result is the report's key in the model.
class TfOtr_TransfereRelatorioDinamico : public TfOtr_TransfereLayoutDinamico {
    Q_OBJECT
public:
    using TfOtr_TransfereLayoutDinamico::TfOtr_TransfereLayoutDinamico;
    void Btn_TransfereClick() override;

protected:
    void DoShow() override;
    bool FluxoRelatorio() override { return true; }
    QString FiltroPesquisa(qint32 pGenero) override;
};

class TOtr_TransfereLayoutDinamico {
public:
    TOtr_TransfereLayoutDinamico() = delete;
    static void TransfereLayoutDinamico();
    static qint32 TransfereRelatorioDinamico();
};
