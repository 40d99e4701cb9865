// The page's questions to the worker that holds the module, each answered
// in turn, and what becomes of them when the module cannot start: every
// question open or still to come is refused, and `onFailure(reason)` tells
// the page once.

export class WorkerClient {
  constructor(url, onFailure) {
    Object.assign(this, { nextId: 0, pending: new Map(), failure: null, onFailure });
    this.worker = new Worker(url);
    // The worker's script did not load or run (a page opened from the disk,
    // with file://, cannot start one at all).
    this.worker.onerror = (event) => this.fail(event.message || 'its script could not be loaded');
    this.worker.onmessage = ({ data }) => {
      if (data.failed) {
        this.fail(data.failed);
        return;
      }
      const { resolve, reject } = this.pending.get(data.id);
      this.pending.delete(data.id);
      if (data.error) reject(new Error(data.error));
      else resolve(data);
    };
  }

  get busy() {
    return this.pending.size > 0;
  }

  // Resolves to the worker's answer to `type` with `message`.
  ask(type, message = {}) {
    if (this.failure) return Promise.reject(this.failure);
    const id = this.nextId++;
    return new Promise((resolve, reject) => {
      this.pending.set(id, { resolve, reject });
      this.worker.postMessage({ id, type, ...message });
    });
  }

  fail(reason) {
    if (this.failure) return;
    this.failure = new Error(reason);
    for (const { reject } of this.pending.values()) reject(this.failure);
    this.pending.clear();
    this.onFailure(reason);
  }
}
