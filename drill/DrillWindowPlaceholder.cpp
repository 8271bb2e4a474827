// The drill library grows here.
