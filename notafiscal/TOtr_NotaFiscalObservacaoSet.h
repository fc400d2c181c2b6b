#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "TBase.h"

class TAbsQuery;

// The text of one invoice item while it is built.
struct TNotaObservacaoItem {
    qint32 NotaItemID = 0;
    QString Observacao;
};

// One composition: the general observation, the note to the tax authority and
// one text per item a rule touched, in the order first touched.
struct TNotaObservacao {
    QString Obs;
    QString ObsFisco;
    QList<TNotaObservacaoItem> ObsItem;
};

// Writes the observation texts an invoice carries (OBSERVACAO_2,
// OBSERVACAO_ADICIONAL_FISCO and the items' INFORMACOES_ADICIONAIS), rebuilt
// from scratch from the stored invoice, the company's settings and the fiscal
// tables on every run. OBSERVACAO_1 and OBSERVACAO_3 stay the operator's. Works
// in the owner's transaction when it has one.
class TOtr_NotaFiscalObservacaoSet : public TBase {
public:
    explicit TOtr_NotaFiscalObservacaoSet(TBaseOwner AOwner, TAbsDataBase *pBase = nullptr);
    ~TOtr_NotaFiscalObservacaoSet() override;

    std::unique_ptr<TNotaObservacao> GetObservacao();
    void SendToDB();

    qint32 NotaFiscalId = 0;

    // The fiscal-printer (PAF-ECF) edition, known by the executable's name,
    // puts "MD5: " and the digest kept in its PAF data file in front of the
    // general text.
    static bool EdicaoPaf();
    // The executable's name the edition is told by: the running program's unless set.
    static void SetNomeExecutavel(const QString &pNome);
    // The digest of the PAF data file (the configured path, else the default
    // one), none when neither exists.
    static std::optional<QString> Md5DadosPaf();

private:
    struct TComposicao;
    void Compor(TComposicao &c);
};
