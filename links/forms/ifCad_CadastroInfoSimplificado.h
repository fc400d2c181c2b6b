#pragma once
#include <QByteArray>
#include <functional>

#include "DBCtrls.h"
#include "StdCtrls.h"
#include "uT_Modal.h"
#include "uT_ModulosSistema.h"
#include "links/uT_TipoCadastroSimplificado.h"
#include "ui/cadastro/TDescricaoTela.h"

class TBaseSistema;
class TCad_CadastroInfoSimplificado;

// Quick registration: one description of a small code table, saved with F10.
// A description that exists already (blanks around it ignored) is answered with
// its key and nothing is written.
class TfCad_CadastroInfoSimplificado : public TModal {
    Q_OBJECT
public:
    TfCad_CadastroInfoSimplificado(TComponent *AOwner, TCadSimpTipoLkp pTipo, qint32 pValorTipo);
    ~TfCad_CadastroInfoSimplificado() override;

    struct TResultado {
        bool Ok = false;
        qint32 IDGerado = 0;
        QString CCusto;
    };
    // The dialog for a kind, shown modally; Ok once a row was saved or found.
    static TResultado Executar(TCadSimpTipoLkp pTipo, qint32 pValorTipo);
    // Called with each dialog as it opens (tests drive it by keys).
    static std::function<void(TfCad_CadastroInfoSimplificado *)> &AoAbrir();

    TCad_CadastroInfoSimplificado *FCadastro = nullptr;
    TRzDBEdit *DBEd_Descricao = nullptr;
    TButton *Btn_Gravar = nullptr;
    qint32 IDGerado() const { return FIDGerado; }
    QString CCusto() const { return FCCusto; }
    void Btn_GravarClick(QObject *Sender);

protected:
    void DoShow() override;

private:
    QByteArray FCampo;
    TControleTela FLinhas[2];
    TConstrutorTela *FConstrutor = nullptr;
    qint32 FValorTipo = 0;
    qint32 FIDGerado = 0;
    QString FCCusto;
};

// The one-field form of a small table (a unit's abbreviation, say): the entity
// class, the column typed and default values of other columns; the new row's ID,
// or 0 when cancelled or refused.
class TfCad_CadastroGenericoSimples : public TModal {
    Q_OBJECT
public:
    using TBaseClass = std::function<TBaseSistema *(TComponent *pOwner)>;
    TfCad_CadastroGenericoSimples(TComponent *AOwner, const TBaseClass &pClass, const QString &pCampo,
                                  const QStringList &pValoresPadrao, const QStringList &pValoresPadraoConteudo);
    ~TfCad_CadastroGenericoSimples() override;
    static qint32 Execute(const TBaseClass &pClass, const QString &pTitulo, const QString &pCampo, TSysModulo &pModulo,
                          const QStringList &pValoresPadrao = {}, const QStringList &pValoresPadraoConteudo = {});
    static std::function<void(TfCad_CadastroGenericoSimples *)> &AoAbrir();

    TBaseSistema *FCadastro = nullptr;
    TRzDBEdit *DBEd_Descricao = nullptr;
    TButton *Btn_Gravar = nullptr;
    TButton *Btn_Cancelar = nullptr;
    void Btn_GravarClick(QObject *Sender);
    void Btn_CancelarClick(QObject *Sender);

protected:
    void DoShow() override;

private:
    TBaseClass FClass;
    QByteArray FCampo;
    QStringList FValoresPadrao;
    QStringList FValoresPadraoConteudo;
    TControleTela FLinhas[3];
    TConstrutorTela *FConstrutor = nullptr;
};
