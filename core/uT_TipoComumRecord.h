#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class QMetaObject;
class QObject;

// The small records that travel between subsystems, and the array aliases. The
// records of one subject stand in a header of their own (orders:
// uT_TipoComumRecordPedido.h; the theme: TCoresSistema.h; the report catalogue:
// TSysRelatorio.h; side panels: TParamPesq.h), so that a change there, or in an
// enumeration they hold, reaches only their users.

struct TFieldMasterDetail {
    QString MasterField;
    QString DetailField;
};

struct TRegistro {
    qint32 ID = 0;
    QString Nome;
};

// A description/code pair for combo boxes and fixed lists.
struct TRecordPadrao {
    QString DESCRICAO;
    qint32 CODIGO = 0;
};

using TDynamicStringArray = QStringList;
using TArrayOfString = QStringList;
using TArrayOfInteger = QList<qint32>;
using TArrayOfRecordPadrao = QList<TRecordPadrao>;

// A row of the fixed vehicle-information tables, which are constant data;
// CODIGO holds at most 7 characters and is matched exactly.
struct TRecordInformacoesVeiculos {
    const char *CODIGO;
    const char *DESCRICAO;  // UTF-8
};

// A menu entry that opens a screen.
struct TMenuRec {
    const QMetaObject *FormClass = nullptr;  // the screen's class
    QObject *Menu = nullptr;                 // the menu entry that opens it
    void *FormVariavel = nullptr;            // address of the pointer that holds the instance
};

// The help page of a screen, keyed by its caption.
struct TDashInfoAjudaREC {
    QString FormCaption;
    QString URL;
};
