#pragma once
#include <QString>
#include <memory>
#include <span>

#include "DateUtils.h"
#include "TForm.h"
#include "ui/cadastro/TDescricaoTela.h"
#include "enums/TRelDinamicoTipoLkp.h"

class QComboBox;
class QLabel;
class QLineEdit;

// What every report-filter screen shares: its rows built from a description over
// a bar with "Gerar Relatorio" and "Limpar"; lookup edits whose button or F5 opens
// the lookup, whose name shows beside them with the link icon of its registry, and
// which empty edit and name when the code typed finds nothing; digits only in
// them; period edits checked on leaving ("Data invalida!"); lists with a neutral
// "Todos"; the company edit enabled only when the system works with several
// companies and filled with the default company; the form keys. A screen gives
// its rows, its links and what "Gerar Relatorio" makes; the module it fills goes
// to the report viewer, which frees it.
class TfRel_FiltroPadrao : public TForm {
    Q_OBJECT
public:
    ~TfRel_FiltroPadrao() override;

    QWidget *Controle(const QString &pNome) const;
    QLineEdit *Edit(const QString &pNome) const;
    QComboBox *Combo(const QString &pNome) const;
    QLabel *Rotulo(const QString &pNome) const;
    // An edit's text without the blanks around it.
    QString Texto(const QString &pNome) const;
    // An edit's number; 0 when empty.
    qint32 Inteiro(const QString &pNome) const;
    int Indice(const QString &pNome) const;
    // A period edit holds a date (not its bare mask), and that date.
    bool TemData(const QString &pNome) const;
    TDateTime Data(const QString &pNome) const;
    // A lookup edit's name beside it, looked up again from its code (a miss clears both).
    void MostrarNome(const QString &pEdit);

    virtual void GerarClick() = 0;
    virtual void LimparClick();

protected:
    TfRel_FiltroPadrao(TComponent *AOwner, const QString &pNome, const QString &pCaption,
                       std::span<const TControleTela> pLinhas);
    // A control the screen makes itself, among the rows at pOrdem, with its caption.
    void Colocar(QWidget *pControle, int pOrdem, const QString &pCaption);
    // Builds the rows; after it the screen finds its controls.
    void Montar();
    // The registry link of a lookup edit and its name label.
    void Link(const QString &pEdit, const QString &pRotulo, TRelDinamicoTipoLkp pTipo);
    // The company edit: enabled with several companies, holding the default company.
    void PrepararEmpresa(const QString &pEdit);
    void HabilitarEmpresa(const QString &pEdit);
    // Empties lookup edits and their names, and period edits.
    void Esvaziar(std::initializer_list<const char *> pNomes);

private:
    std::span<const TControleTela> FLinhas;
    std::unique_ptr<TConstrutorTela> FConstrutor;
};

// The lookups of the report-filter screens, by name ("RelatorioGerencial.Cliente"),
// each with the text its code shows; declared once, again harmlessly.
void DeclararPesquisasRelatorioGerencial();
